/*
 * Loads the three data files once and takes each through the same sequence of name, readability,
 * encoding, then line ends and contents, appending the findings to one report.
 */
#include "Checker.h"

#include "Checks.h"
#include "LoadedData.h"

namespace check {

namespace {

using FileCheck = void (*)(const LoadedData&, DiagnosticList&);

void CheckFile(const LoadedData& loaded, const DataFileSource& source, DataFileKind kind,
               FileCheck checkContents, Report& report) {
    DiagnosticList list(source.path);
    CheckFileName(source, list);
    if (!source.readable) {
        list.Error(0, source.failure);
        // Kept beside the error because this flag is what raises the exit status from 1 to 2.
        report.unreadable = true;
    } else if (CheckEncoding(source.text, kind, list)) {
        CheckLineEnds(source.text, list);
        checkContents(loaded, list);
    }
    // Sorted one file at a time, so the report stays grouped by file while the lines ascend within
    // each.
    for (Diagnostic& diagnostic : list.SortedByLine())
        report.diagnostics.push_back(std::move(diagnostic));
}

} // namespace

Report CheckDataFiles(const std::string& dir) {
    const auto loaded = LoadDataFiles(dir);
    Report report;
    CheckFile(*loaded, loaded->runeNames, DataFileKind::RuneNames, CheckRuneNames, report);
    CheckFile(*loaded, loaded->runewords, DataFileKind::Runewords, CheckRunewords, report);
    CheckFile(*loaded, loaded->itemTypes, DataFileKind::ItemTypes, CheckItemTypes, report);
    return report;
}

} // namespace check
