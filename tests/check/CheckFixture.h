#pragma once

#include "Checker.h"
#include "TempDir.h"

#include <optional>
#include <stdexcept>
#include <string>

// A small data set that checks clean, and ways to break it one place at a time.
namespace check_fixture {

using testing_support::CrLf;

// 33 rune names; the runewords below use only the first eight.
inline std::string RuneNames() {
    std::string text = CrLf({"Dern", "Alm", "Tib", "Ost", "Hov", "Pem", "Gav", "Wen"});
    for (int i = 9; i <= 33; ++i)
        text += testing_support::Numbered("R", i) + "\r\n";
    return text;
}

// 18 item types in three groups; "*" lines are 7 and 14, "4Bolas" is line 20.
inline std::string ItemTypes() {
    return CrLf(
        {"Helm",     "Tower Shield", "Mantle",     "Buckler",    "Gauntlets", "Cuirass",  "*",
         "2Dirk",    "3Flail",       "4Longsword", "5Warhammer", "6Halberd",  "3Hatchet", "*",
         "2Javelin", "3Sling",       "4Shortbow",  "5Crossbow",  "6Longbow",  "4Bolas"});
}

// Names on lines 1, 7, 12 and 17; the last blank line is line 21. "Stone Ward" takes six runes
// in a defence type named directly, and "Long Reach" six in a type that takes exactly six.
inline std::string Runewords() {
    return CrLf({"Ashen Vow",
                 "Helm/Melee Weapons",
                 "Dern Alm Tib",
                 "Warms the hearth",
                 "Smells of rain",
                 "", // 1-6
                 "Kite String",
                 "Weapons",
                 "Hov",
                 "Adds gale damage",
                 "", // 7-11
                 "Stone Ward",
                 "Tower Shield",
                 "Dern Alm Tib Ost Hov Pem",
                 "Cannot be broken",
                 "", // 12-16
                 "Long Reach",
                 "Longbow/Dirk",
                 "Gav Wen Dern Alm Tib Ost",
                 "Shoots far",
                 ""});
}

// One runeword that needs only rune 1 and a defence type.
inline std::string SoloRuneword() {
    return CrLf({"Solo", "Helm", "Dern", "Text", ""});
}

// The text with its one occurrence of `from` replaced; a fixture that no longer fits its base
// must fail loudly rather than test nothing.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
        throw std::logic_error("fixture text not found exactly once: " + from);
    return text.replace(at, from.size(), to);
}

// The three files; a missing one is left out of the folder.
struct DataFiles {
    std::optional<std::string> runeNames = RuneNames();
    std::optional<std::string> runewords = Runewords();
    std::optional<std::string> itemTypes = ItemTypes();

    void WriteTo(const testing_support::TempDir& dir) const {
        dir.WriteDataFiles(runeNames, runewords, itemTypes);
    }
};

// Checks the files from inside their folder, so that diagnostics name the bare file names.
inline check::Report CheckFiles(const DataFiles& files) {
    testing_support::TempDir dir;
    files.WriteTo(dir);
    const testing_support::CurrentDirScope cwd(dir.path());
    return check::CheckDataFiles("");
}

} // namespace check_fixture
