#pragma once

#include <cstdint>

// A set of rows of one list, row n as bit n: the checked rows of a list, or the rows a runeword
// may be made in. The lists hold at most 64 rows.
using RowMask = std::uint64_t;

inline constexpr int kMaskRows = 64;

[[nodiscard]] constexpr RowMask RowBit(int nRow) {
    return RowMask{1} << nRow;
}

// The rows from nFirst to nLast, both included.
[[nodiscard]] constexpr RowMask RowSpan(int nFirst, int nLast) {
    RowMask rows = 0;
    for (int row = nFirst; row <= nLast; ++row)
        rows |= RowBit(row);
    return rows;
}

// The rows among the first nRows for which isSet(row) holds. The row's bit moves along with
// it, rather than being shifted out anew for each row: a rebuild reads every row's check state.
template <typename IsSet> [[nodiscard]] RowMask RowsWhere(int nRows, IsSet&& isSet) {
    RowMask rows = 0;
    RowMask bit = 1;
    for (int row = 0; row < nRows; ++row, bit <<= 1) {
        if (isSet(row))
            rows |= bit;
    }
    return rows;
}

// Calls visit(row) for every row of the set, lowest first.
template <typename Visit> void ForEachRow(RowMask rows, Visit&& visit) {
    for (int row = 0; rows != 0; ++row, rows >>= 1) {
        if (rows & 1)
            visit(row);
    }
}
