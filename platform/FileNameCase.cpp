#include "FileNameCase.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

char FoldAscii(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldAscii(x) == FoldAscii(y);
           });
}

FileNameMatch MatchFileNameCase(const std::string& hostPath) {
    FileNameMatch match{hostPath, false, {}};
    // Either separator: a host path on Windows has '\\', and on other hosts none is left.
    const size_t nameStart = hostPath.find_last_of("/\\") + 1; // 0 without a folder
    const std::string folder = hostPath.substr(0, nameStart);
    const std::string name = hostPath.substr(nameStart);
    if (name.empty() || name == "." || name == "..")
        return match;

    std::error_code error;
    // Only where nothing is named exactly may another name stand in; a name whose existence
    // cannot be told is left to the open to report.
    match.bExact = fs::exists(fs::path(hostPath), error) || error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : fs::path(folder), error);
    if (error)
        return match;
    for (const fs::directory_entry& entry : entries) {
        std::string entryName = entry.path().filename().string();
        if (EqualsIgnoringAsciiCase(entryName, name) && IsRegularFile(entry.path()))
            match.candidates.push_back(std::move(entryName));
    }
    std::sort(match.candidates.begin(), match.candidates.end());
    if (!match.bExact && !match.candidates.empty())
        match.path = folder + match.candidates.front();
    return match;
}

std::string PathToOpen(const std::string& hostPath) {
    std::error_code error;
    if (fs::exists(fs::path(hostPath), error) || error)
        return hostPath;
    return MatchFileNameCase(hostPath).path;
}
