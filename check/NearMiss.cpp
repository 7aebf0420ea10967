#include "NearMiss.h"

#include "QuotedText.h"

#include <algorithm>

namespace check {

namespace {

char LowerAscii(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

std::string Folded(std::string_view text, bool foldCase, bool dropSpaces) {
    std::string out;
    for (char ch : text) {
        if (dropSpaces && ch == ' ')
            continue;
        out += foldCase ? LowerAscii(ch) : ch;
    }
    return out;
}

} // namespace

std::optional<NearMiss> FindNearMiss(std::string_view name,
                                     const std::vector<std::string>& candidates) {
    if (std::find(candidates.begin(), candidates.end(), name) != candidates.end())
        return std::nullopt;
    const std::string key = Folded(name, true, true);
    for (const std::string& candidate : candidates) {
        if (candidate.empty() || Folded(candidate, true, true) != key)
            continue;
        const bool sameCase = Folded(candidate, false, true) == Folded(name, false, true);
        const bool sameSpaces = Folded(candidate, true, false) == Folded(name, true, false);
        const char* difference = sameCase     ? "spaces"
                                 : sameSpaces ? "letter case"
                                              : "letter case and spaces";
        return NearMiss{candidate, difference};
    }
    return std::nullopt;
}

std::string DescribeNearMiss(const NearMiss& miss) {
    return "differs from " + Quote(miss.candidate) + " only in " + miss.difference;
}

} // namespace check
