#pragma once

#include "CString.h"
#include "ListNavigation.h"

#include <string>
#include <vector>

class CListCtrl;

// The layer's list navigation for a page's key code; -1 also when the key is not a navigation
// key.
[[nodiscard]] int NavigatedRow(int nKey, int nFocusedRow, const ListGeometry& geometry);

// Typing in a list: the characters typed within a second of each other make one prefix, and
// the focus moves to the first row whose text begins with it, letters compared without case.
// A single letter searches from the row after the focused one (so that typing it again steps
// on), a longer prefix from the focused row itself; the search wraps round at the end.
class TypeAhead {
public:
    static constexpr double kIntervalMs = 1000;

    // The row to focus for one more typed character at this time, or -1.
    [[nodiscard]] int Type(const CListCtrl& list, char32_t ch, double timeMs);

private:
    std::u32string m_typed;
    double m_lastMs = -1e9;
};

// The same search over the rows' shown texts.
[[nodiscard]] int TypedAheadRow(const std::vector<std::u32string>& texts, int nFocusedRow,
                                const std::u32string& prefix);
