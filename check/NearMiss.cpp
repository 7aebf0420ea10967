/*
 * Finds the name that a mistyped one may have been meant as, and words the difference. The
 * constructor stores each name with its count of non-space bytes; Find compares that count first
 * and the folded texts only where it agrees. Two stricter comparisons then decide which difference
 * DescribeNearMiss puts into the message.
 */
#include "NearMiss.h"

#include "QuotedText.h"

#include <algorithm>
#include <iterator>

namespace check {

namespace {

char LowerAscii(char ch) {
    // Bytes outside A to Z stay as they are, so accented letters that differ in case remain
    // different.
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

std::uint64_t CountNonSpaces(std::string_view text) {
    return text.size() - static_cast<std::uint64_t>(std::count(text.begin(), text.end(), ' '));
}

// The two texts are equal once spaces are dropped (when dropSpaces) and ASCII letters folded
// (when foldCase); compared in place, without a folded copy of either.
bool EqualFolded(std::string_view a, std::string_view b, bool foldCase, bool dropSpaces) {
    size_t i = 0;
    size_t k = 0;
    for (;;) {
        if (dropSpaces) {
            while (i < a.size() && a[i] == ' ')
                ++i;
            while (k < b.size() && b[k] == ' ')
                ++k;
        }
        // Spaces are skipped before this test, so trailing ones do not matter when dropSpaces is
        // set; the texts match only if both run out together.
        if (i == a.size() || k == b.size())
            return i == a.size() && k == b.size();
        const char x = foldCase ? LowerAscii(a[i]) : a[i];
        const char y = foldCase ? LowerAscii(b[k]) : b[k];
        if (x != y)
            return false;
        ++i;
        ++k;
    }
}

} // namespace

NearMissCandidates::NearMissCandidates(const std::vector<std::string_view>& names) {
    m_candidates.reserve(names.size());
    std::transform(names.begin(), names.end(), std::back_inserter(m_candidates),
                   [](std::string_view name) {
                       return Candidate{name, CountNonSpaces(name)};
                   });
}

std::optional<NearMiss> NearMissCandidates::Find(std::string_view name) const {
    // The whole list is searched for an exact match first, or a near miss standing earlier would
    // be reported for a correct name.
    const auto exact = std::find_if(m_candidates.begin(), m_candidates.end(),
                                    [&](const Candidate& c) { return c.name == name; });
    if (exact != m_candidates.end())
        return std::nullopt;
    const std::uint64_t key = CountNonSpaces(name);
    for (const Candidate& candidate : m_candidates) {
        // Names of another length once spaces are dropped never match: most are told apart
        // without a look at their bytes.
        if (candidate.name.empty() || candidate.lettersAndSigns != key ||
            !EqualFolded(candidate.name, name, true, true))
            continue;
        // Both flags cannot be true, as an exact match has returned already. "TowerShield" and
        // "Tower Shield" have 11 non-space bytes each and are equal with case kept: "spaces".
        // "melee weapons" and "Melee Weapons" are equal with spaces kept: "letter case".
        const bool sameCase = EqualFolded(candidate.name, name, false, true);
        const bool sameSpaces = EqualFolded(candidate.name, name, true, false);
        const char* difference = sameCase     ? "spaces"
                                 : sameSpaces ? "letter case"
                                              : "letter case and spaces";
        return NearMiss{candidate.name, difference};
    }
    return std::nullopt;
}

std::string DescribeNearMiss(const NearMiss& miss) {
    return "differs from " + Quote(miss.candidate) + " only in " + miss.difference;
}

} // namespace check
