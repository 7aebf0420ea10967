#include "FileNameCase.h"

#include "os/FileSystem.h"

#include <algorithm>

namespace {

char FoldAscii(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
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

    // Only where nothing is named exactly may another name stand in; a name whose existence
    // cannot be told is left to the open to report.
    match.bExact = os::Exists(hostPath);
    std::vector<std::string> names;
    if (!os::ListFolder(folder, names))
        return match;
    for (std::string& entryName : names) {
        if (EqualsIgnoringAsciiCase(entryName, name) && os::IsRegularFile(folder + entryName))
            match.candidates.push_back(std::move(entryName));
    }
    std::sort(match.candidates.begin(), match.candidates.end());
    if (!match.bExact && !match.candidates.empty())
        match.path = folder + match.candidates.front();
    return match;
}

std::string PathToOpen(const std::string& hostPath) {
    if (os::Exists(hostPath))
        return hostPath;
    return MatchFileNameCase(hostPath).path;
}
