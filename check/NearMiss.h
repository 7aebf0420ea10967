#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace check {

// Names compare exactly in the program; a user who typed "melee weapons" or "TowerShield"
// meant the name that differs only in letter case or spaces.
struct NearMiss {
    std::string candidate;
    std::string difference; // "letter case", "spaces" or "letter case and spaces"
};

// The first candidate that the name equals once letter case and spaces are ignored, unless
// it equals one exactly.
[[nodiscard]] std::optional<NearMiss> FindNearMiss(std::string_view name,
                                                   const std::vector<std::string>& candidates);

// "differs from 'Melee Weapons' only in letter case".
[[nodiscard]] std::string DescribeNearMiss(const NearMiss& miss);

} // namespace check
