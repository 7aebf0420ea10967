#pragma once

#include "Diagnostic.h"
#include "LoadedData.h"

namespace check {

enum class DataFileKind { RuneNames, Runewords, ItemTypes };

// Text saved in an encoding the program cannot read as meant: false for UTF-16, which leaves
// nothing else about the file worth saying.
[[nodiscard]] bool CheckEncoding(const SourceText& text, DataFileKind kind, DiagnosticList& out);

// A file found only by a name whose letter case differs, or among others that differ so.
void CheckFileName(const DataFileSource& source, DiagnosticList& out);

// Line ends other than CR LF, in any of the three files.
void CheckLineEnds(const SourceText& text, DiagnosticList& out);

void CheckRuneNames(const LoadedData& loaded, DiagnosticList& out);
void CheckRunewords(const LoadedData& loaded, DiagnosticList& out);
void CheckItemTypes(const LoadedData& loaded, DiagnosticList& out);

} // namespace check
