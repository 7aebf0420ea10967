#pragma once

#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include "NonRegularFile.h"
#endif

// Folders a user may point the program or the checker at by mistake: the sample data with one
// file replaced by something hostile. The large ones are as large as a test run can afford;
// their figures at 1 GiB come from bench/hostile.
namespace testing_support {

#if defined(_WIN32) || defined(__EMSCRIPTEN__)
// Under an emulator every byte costs more.
inline constexpr size_t kHostileSize = size_t{8} << 20;
#else
inline constexpr size_t kHostileSize = size_t{64} << 20;
#endif

enum class HostileKind { Bytes, Link, NonRegular, Folder };

struct HostileFolder {
    const char* title;
    const char* file; // the data file that is hostile
    HostileKind kind;
    std::function<std::string()> bytes; // for Bytes
    const char* linkTo = nullptr;       // for Link: a file of the system
    friend void PrintTo(const HostileFolder& c, std::ostream* os) { *os << c.title; }
};

// One rune name as long as the whole file, with no line end.
inline std::string HostileLongName() {
    return std::string(kHostileSize, 'A');
}

// A first runeword whose name, allowed items and two description lines are each a quarter of
// the file; its rune is the sample's first, so it is valid and listed in a helm.
inline std::string HostileLongLines(std::string_view sampleRunewords) {
    const size_t quarter = kHostileSize / 4;
    return std::string(quarter, 'N') + "\r\nHelm/" + std::string(quarter, 'I') + "\r\nDern\r\n" +
           std::string(quarter, 'D') + "\r\n" + std::string(quarter, 'E') + "\r\n\r\n" +
           std::string(sampleRunewords);
}

inline std::string HostileEmptyLines() {
    std::string text;
    text.reserve(kHostileSize);
    while (text.size() + 2 <= kHostileSize)
        text += "\r\n";
    return text;
}

inline std::string SampleBytesOf(const char* name) {
    std::ifstream in(SampleDir() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The hostile folders. A /sys file gives a size larger than what it holds, as a file that
// shrank after it was opened does; a /proc file gives a size of 0 and holds text.
inline std::vector<HostileFolder> HostileFolders() {
    std::vector<HostileFolder> folders = {
        {"longName", "runenames.txt", HostileKind::Bytes, HostileLongName},
        {"longLines", "runewords.txt", HostileKind::Bytes,
         [] { return HostileLongLines(SampleBytesOf("runewords.txt")); }},
        {"manyEmptyLines", "runenames.txt", HostileKind::Bytes, HostileEmptyLines},
        {"folderInAFilesPlace", "itemtypes.txt", HostileKind::Folder, nullptr},
    };
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    folders.push_back({"shrunkSinceOpened", "runewords.txt", HostileKind::Link, nullptr,
                       "/sys/devices/system/cpu/online"});
    folders.push_back({"procLink", "runewords.txt", HostileKind::Link, nullptr, "/proc/version"});
    folders.push_back({"fifo", "runenames.txt", HostileKind::NonRegular, nullptr});
#endif
    return folders;
}

// Writes the sample's files and then the hostile one; false when this system lacks what the
// case needs (a /sys or /proc file, FIFOs).
inline bool MakeHostileFolder(const TempDir& dir, const HostileFolder& c) {
    for (const char* name : {"runenames.txt", "runewords.txt", "itemtypes.txt"}) {
        if (std::string_view(name) != c.file)
            dir.Write(name, SampleBytesOf(name));
    }
    const std::filesystem::path path = dir.path() / c.file;
    std::error_code error;
    switch (c.kind) {
    case HostileKind::Bytes:
        dir.Write(c.file, c.bytes());
        return true;
    case HostileKind::Link:
        if (!std::filesystem::is_regular_file(c.linkTo, error))
            return false;
        std::filesystem::create_symlink(c.linkTo, path, error);
        return !error;
    case HostileKind::NonRegular:
#ifndef _WIN32
        return MakeNonRegularFile(path);
#else
        return false;
#endif
    case HostileKind::Folder:
        std::filesystem::create_directory(path, error);
        return !error;
    }
    return false;
}

} // namespace testing_support
