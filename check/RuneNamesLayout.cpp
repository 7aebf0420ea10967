#include "RuneNamesLayout.h"

namespace check {

RuneNamesLayout LayOutRuneNames(CFile& file) {
    RuneNamesLayout layout;
    while (!AtEnd(file))
        layout.lines.push_back(ReadProgramLine(file));
    return layout;
}

} // namespace check
