#pragma once

#include "Diagnostic.h"
#include "LoadedData.h"

#include <string>

namespace check {

// One runeword record under check: the program's record and where its lines lie.
struct RunewordRecord {
    const LoadedData& loaded;
    int index;
    const RunewordLayout& layout;

    [[nodiscard]] int LineOf(const ProgramLine& line) const {
        return loaded.runewords.text.LineAt(line.offset);
    }
    // "runeword 'Ashen Vow'"; records without a name are named by their place.
    [[nodiscard]] std::string Title() const;
};

// Why a rune name of a rune line names no rune, as a clause after the name: "names no rune",
// with the likely slip when one shows.
[[nodiscard]] std::string WhyNoRune(const LoadedData& loaded, std::string_view token);

// The rune line past its first name: names that end the rune list early, extra runes, edge
// spaces. The first name is judged by the validity test.
void CheckRuneLine(const RunewordRecord& record, DiagnosticList& out);

// Tokens of the allowed items that can match nothing.
void CheckAllowedItemTokens(const RunewordRecord& record, DiagnosticList& out);

// A valid record that no item type can take, even with every box checked.
void CheckListable(const RunewordRecord& record, const RunewordInfo& info, DiagnosticList& out);

} // namespace check
