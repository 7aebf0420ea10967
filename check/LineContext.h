#pragma once

#include <string>
#include <vector>

namespace check {

// A piece of a line as shown beside a finding: text to show as it is, or a byte that matters
// but shows as nothing (a line end, a byte-order mark, a tab), named by a mark such as "CR".
struct ShownPiece {
    bool mark = false;
    std::string text; // UTF-8
    friend bool operator==(const ShownPiece&, const ShownPiece&) = default;
};

struct ShownLine {
    int number = 0; // as an editor counts lines, from 1
    std::vector<ShownPiece> pieces;
    friend bool operator==(const ShownLine&, const ShownLine&) = default;
};

// The editor lines from line - radius to line + radius that the file has, each decoded as the
// program shows text, with its line end and every byte that shows as nothing, or as something
// else, marked: CR, LF, TAB, BOM, NBSP, NUL, a space that ends the line (SP), other control
// bytes by their value (x1F). A long line is cut short.
[[nodiscard]] std::vector<ShownLine> LinesAround(const std::string& bytes, int line, int radius);

} // namespace check
