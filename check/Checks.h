#pragma once

#include "Diagnostic.h"
#include "LoadedData.h"

namespace check {

// Line ends other than CR LF, in any of the three files.
void CheckLineEnds(const SourceText& text, DiagnosticList& out);

void CheckRuneNames(const LoadedData& loaded, DiagnosticList& out);
void CheckRunewords(const LoadedData& loaded, DiagnosticList& out);
void CheckItemTypes(const LoadedData& loaded, DiagnosticList& out);

} // namespace check
