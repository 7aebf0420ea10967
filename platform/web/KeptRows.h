#pragma once

#include <string>
#include <vector>

// What a row of a list on the page shows: its cells' texts, written so that rows that show the
// same are equal and no others, and its state.
struct DrawnRow {
    std::string texts;
    int nChecked = -1; // -1: no check box
    bool bSelected = false;
    bool bFocused = false;
};

// A list filled again mostly shows the rows it showed before, in the same order, with some gone
// and some new. For each row of the new contents, the row of the old contents that shows the same
// texts and can stay where it is, or -1 for a row to be drawn anew; the rows kept keep their
// order, so that only the rows that came or went are drawn. Each new row keeps the next old row
// alike. Linear in the rows.
[[nodiscard]] std::vector<int> KeptRows(const std::vector<DrawnRow>& oldRows,
                                        const std::vector<DrawnRow>& newRows);
