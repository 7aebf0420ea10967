#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace check {

// Names compare exactly in the program; a user who typed "melee weapons" or "TowerShield"
// meant the name that differs only in letter case or spaces.
struct NearMiss {
    std::string_view candidate;
    std::string difference; // "letter case", "spaces" or "letter case and spaces"
};

// The names a token may have been meant as, each measured once: a name may be as long as its
// file, and every token of every record is held against all of them.
class NearMissCandidates {
public:
    NearMissCandidates() = default;
    // The names must outlive this.
    explicit NearMissCandidates(const std::vector<std::string_view>& names);

    // The first candidate that the name equals once letter case and spaces are ignored, unless
    // it equals one exactly.
    [[nodiscard]] std::optional<NearMiss> Find(std::string_view name) const;

private:
    struct Candidate {
        std::string_view name;
        std::uint64_t lettersAndSigns = 0; // bytes other than spaces
    };
    std::vector<Candidate> m_candidates;
};

// "differs from 'Melee Weapons' only in letter case".
[[nodiscard]] std::string DescribeNearMiss(const NearMiss& miss);

} // namespace check
