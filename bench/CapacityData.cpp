/*
 * Generates a fixed set of data files and remembers, per tag, the folder that holds them. The
 * first call for a tag creates the folder and fills it through Write; later calls in the process
 * return the same path and ignore the line length passed. Callers that need another length must
 * therefore use another tag.
 */
#include "CapacityData.h"

#include <fstream>
#include <map>
#include <unistd.h>

namespace {

void Write(const std::filesystem::path& folder, int nLineLength) {
    std::ofstream names(folder / "runenames.txt", std::ios::binary);
    for (int i = 0; i < 33; ++i)
        names << "R" << i << "\r\n";

    std::ofstream items(folder / "itemtypes.txt", std::ios::binary);
    for (int i = 0; i < 6; ++i)
        items << "Guard " << i << "\r\n";
    items << "*\r\n";
    for (int i = 0; i < 7; ++i)
        items << (i % 5 + 2) << "Blade " << i << "\r\n";
    items << "*\r\n";
    for (int i = 0; i < 5; ++i)
        items << (i % 5 + 2) << "Bow " << i << "\r\n";

    std::ofstream words(folder / "runewords.txt", std::ios::binary);
    const char* allowed[] = {"Guard 1/Weapons", "Melee Weapons/Guard 3", "Missile Weapons",
                             "Blade 2/Bow 4/Guard 0", "Weapons"};
    for (int k = 0; k < 168; ++k) {
        words << "Word " << k << "\r\n" << allowed[k % 5] << "\r\n";
        // Word 8 gets 8 % 6 + 1 = 3 runes: R23, R28 and, wrapping at 33, R0. Steps of 5 keep a
        // word's six runes at most distinct.
        for (int r = 0; r <= k % 6; ++r)
            words << (r ? " " : "") << "R" << (k * 7 + r * 5) % 33;
        words << "\r\n";
        for (int line = 0; line < 6; ++line)
            words << std::string(static_cast<size_t>(nLineLength), static_cast<char>('a' + line))
                  << "\r\n";
        words << "\r\n";
    }
}

} // namespace

std::filesystem::path CapacityData(const std::string& tag, int nDescriptionLineLength) {
    static std::map<std::string, std::filesystem::path> written;
    auto& folder = written[tag];
    if (folder.empty()) {
        // The process number keeps runs going on at the same time out of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("tavorin-bench-" + tag + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Write(folder, nDescriptionLineLength);
    }
    return folder;
}
