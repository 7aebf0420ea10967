#pragma once

#include "DataSet.h"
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
    auto data = std::make_unique<CRuneData>(kRuneCapacity, kRunewordCapacity, kItemTypeCapacity);
    data->LoadRuneNames((dir.path() / kRuneNamesFile).string());
    data->LoadRunewords((dir.path() / kRunewordsFile).string());
    data->LoadItemTypes((dir.path() / kItemTypesFile).string());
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
