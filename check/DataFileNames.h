#pragma once

namespace check {

// The program's capacities and file names; it builds its database with exactly these.
inline constexpr int kRuneCount = 33;
inline constexpr int kRunewordCount = 168;
inline constexpr int kItemTypeCount = 18;

inline constexpr const char* kRuneNamesFile = "runenames.txt";
inline constexpr const char* kRunewordsFile = "runewords.txt";
inline constexpr const char* kItemTypesFile = "itemtypes.txt";

} // namespace check
