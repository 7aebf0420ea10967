#pragma once

// The one data set the program reads: the database's capacities, which are also the numbers of
// rune rows and item-type rows, and its three files, read from the working folder.
inline constexpr int kRuneCapacity = 33;
inline constexpr int kRunewordCapacity = 168;
inline constexpr int kItemTypeCapacity = 18;

inline constexpr const char* kRuneNamesFile = "runenames.txt";
inline constexpr const char* kRunewordsFile = "runewords.txt";
inline constexpr const char* kItemTypesFile = "itemtypes.txt";
