#pragma once

#include "CString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What the rows of a list on the page show: each row's texts, one per column, row after row.
// They are copies of the list's own texts, so that a long one is shared with the list, not
// copied, and a row that still holds the same text is found alike at once.
struct RowTexts {
    size_t nColumns = 1; // at least one
    std::vector<CString> texts;
    // Each row's hash once KeptRows has worked it out, or empty: whoever changes a row empties
    // it. A row kept takes the hash of the row it keeps, so that a row is hashed once, when new.
    std::vector<uint32_t> hashes;

    [[nodiscard]] size_t Rows() const { return texts.size() / nColumns; }
};

// Whether two rows of nColumns texts each show alike: in every column the part of the text that
// decides what is shown (ShownPart) the same.
[[nodiscard]] bool RowsShowAlike(const CString* pA, const CString* pB, size_t nColumns);
// A row's hash, the same for rows that show alike.
[[nodiscard]] uint32_t RowHash(const CString* pTexts, size_t nColumns);

// A list filled again mostly shows the rows it showed before, in the same order, with some gone
// and some new. For each row of the new contents, the row of the old contents that shows alike
// (in every column the part of the text that decides what is shown, ShownPart, the same) and can
// stay where it is, or -1 for a row to be drawn anew; the rows kept keep their order, so that
// only the rows that came or went are drawn. Each new row keeps the next old row alike. Linear
// in the rows. Gives the new rows their hashes.
[[nodiscard]] std::vector<int> KeptRows(const RowTexts& oldRows, RowTexts& newRows);
