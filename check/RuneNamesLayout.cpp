/*
 * Cuts the whole rune-names file into lines, keeping those that fit the capacity and recording the
 * rest only by number, first offset and name.
 */
#include "RuneNamesLayout.h"

namespace check {

RuneNamesLayout LayOutRuneNames(CFile& file, std::string_view bytes, int capacity) {
    RuneNamesLayout layout;
    while (!AtEnd(file)) {
        const ProgramLine line = ReadProgramLine(file, bytes);
        if (static_cast<int>(layout.lines.size()) < capacity) {
            layout.lines.push_back(line);
            continue;
        }
        // Set once, so that it stays at the first line past the capacity.
        if (!layout.firstIgnored)
            layout.firstIgnored = line.offset;
        ++layout.ignoredLines;
        layout.ignoredHoldText = layout.ignoredHoldText || !line.text.empty();
        layout.ignoredNames.Add(line.text, line.offset);
    }
    return layout;
}

} // namespace check
