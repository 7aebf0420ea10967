#pragma once

#include "FileNameCase.h"
#include "ItemTypesLayout.h"
#include "NearMiss.h"
#include "RuneData.h"
#include "RuneNamesLayout.h"
#include "RunewordsLayout.h"
#include "SourceText.h"

#include <memory>
#include <string>

namespace check {

// One data file: its bytes, or why they could not be read.
struct DataFileSource {
    std::string path; // the file that is read, as diagnostics name it
    // The name the program asks for, and the files that answer to it (FileNameCase.h).
    std::string requestedName;
    FileNameMatch nameMatch;
    bool readable = false;
    std::string failure;
    SourceText text;
};

// The three files of a folder, loaded into the program's own database by its own readers, and
// laid out a second time, by the same rules, to learn where each record lies.
struct LoadedData {
    LoadedData();

    CRuneData data;
    DataFileSource runeNames;
    DataFileSource runewords;
    DataFileSource itemTypes;
    RuneNamesLayout runeNamesLayout;
    RunewordsLayout runewordsLayout;
    ItemTypesLayout itemTypesLayout;
    // What a rune name or an allowed-items token that names nothing may have meant: the rune
    // names, and the keywords with every valid item type.
    NearMissCandidates runeNameCandidates;
    NearMissCandidates itemNameCandidates;
};

// DIR joined with the file's name; the bare name for an empty DIR.
[[nodiscard]] std::string DataFilePath(const std::string& dir, const char* fileName);

// Each file is read once, to its end; the program's reader and the layout then read those bytes,
// so that the line cut and the records agree however the file changes meanwhile.
// Loads in the program's order: rune names first, since the runeword reader looks them up.
[[nodiscard]] std::unique_ptr<LoadedData> LoadDataFiles(const std::string& dir);

} // namespace check
