#pragma once

#include "RuneData.h"
#include "TempDir.h"

#include <memory>
#include <optional>
#include <string>

// Builds a database of the program's capacities and loads the given file contents into it.
// A missing text leaves that file out, so the loader reports it missing.
using FileText = std::optional<std::string>;

inline std::unique_ptr<CRuneData> LoadData(const FileText& runeNames, const FileText& runewords,
                                           const FileText& itemTypes) {
    testing_support::TempDir dir;
    dir.WriteDataFiles(runeNames, runewords, itemTypes);
    auto data = std::make_unique<CRuneData>(33, 168, 18);
    data->LoadRuneNames((dir.path() / "runenames.txt").string());
    data->LoadRunewords((dir.path() / "runewords.txt").string());
    data->LoadItemTypes((dir.path() / "itemtypes.txt").string());
    return data;
}

// A record to copy into, its integers set to values no loader stores.
inline RunewordInfo PoisonedRuneword() {
    RunewordInfo info;
    info.strName = "untouched";
    for (int& n : info.nRune)
        n = 99;
    info.strItems = "untouched";
    info.strDescription = "untouched";
    return info;
}
