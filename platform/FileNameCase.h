#pragma once

#include <string>
#include <vector>

// Data files often come from a platform whose file names ignore letter case, so that a file
// saved as "RuneNames.txt" is the one a program asks for as "runenames.txt". On a host whose
// names are exact, this finds that file the same way: the exact name when it names anything,
// otherwise the one regular file of that folder whose name equals it ignoring ASCII case, and
// when several do, the first of them in byte order of their names. Only the last part of the
// path is matched this way.
struct FileNameMatch {
    // The host path to open: the one given when nothing else matches.
    std::string path;
    // Whether the exact name exists (then path is the path given).
    bool bExact = false;
    // Every regular file of the folder whose name equals the one asked for ignoring ASCII case,
    // the exact one included, in byte order of their names.
    std::vector<std::string> candidates;
};

[[nodiscard]] FileNameMatch MatchFileNameCase(const std::string& hostPath);
// The path of that match, reading the folder only when the exact name does not exist.
[[nodiscard]] std::string PathToOpen(const std::string& hostPath);

// The same names ignoring the case of the ASCII letters; other bytes compare exactly.
[[nodiscard]] bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b);
