#pragma once

#include "DataSet.h"

namespace check {

// The program builds its database with exactly these.
inline constexpr int kRuneCount = kRuneCapacity;
inline constexpr int kRunewordCount = kRunewordCapacity;
inline constexpr int kItemTypeCount = kItemTypeCapacity;

} // namespace check
