#pragma once

#include <filesystem>
#include <string>

// Writes data files at the program's capacities (33 runes, 168 valid runewords of 1 to 6 runes,
// 18 item types in three groups) into a fresh folder under the temporary directory, once per
// tag, and returns the folder.
std::filesystem::path CapacityData(const std::string& tag, int nDescriptionLineLength);
