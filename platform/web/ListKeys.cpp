/*
 * Finds the row a key press or typed text leads to in a list on the page. TypeAhead gathers
 * letters into a prefix across calls, and TypedAheadRow searches the first column's texts for it.
 * Results are row numbers or -1, and the focus is not moved here.
 */
#include "ListKeys.h"

#include "CListCtrl.h"
#include "DisplayText.h"
#include "WebKeys.h"

#include <algorithm>

namespace {

// Case folding of the letters a list's names are written in: ASCII and Latin-1.
char32_t Folded(char32_t ch) {
    // Capitals lie 0x20 below their small letters, so 0xC4 becomes 0xE4. 0xD7 is the
    // multiplication sign, which would otherwise fold to the division sign.
    if ((ch >= U'A' && ch <= U'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7))
        return ch + 0x20;
    return ch;
}

bool BeginsWith(const std::u32string& text, const std::u32string& prefix) {
    // std::equal reads as many characters of the text as the prefix has, so a shorter text must be
    // turned away first.
    if (text.size() < prefix.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char32_t a, char32_t b) { return Folded(a) == Folded(b); });
}

} // namespace

int NavigatedRow(int nKey, int nFocusedRow, const ListGeometry& geometry) {
    ListKey key = ListKey::Up;
    switch (nKey) {
    case kKeyUp:
        break;
    case kKeyDown:
        key = ListKey::Down;
        break;
    case kKeyHome:
        key = ListKey::Home;
        break;
    case kKeyEnd:
        key = ListKey::End;
        break;
    case kKeyPageUp:
        key = ListKey::PageUp;
        break;
    case kKeyPageDown:
        key = ListKey::PageDown;
        break;
    case kKeyLeft:
        key = ListKey::Left;
        break;
    case kKeyRight:
        key = ListKey::Right;
        break;
    default:
        return -1;
    }
    return NavigatedRow(key, nFocusedRow, geometry);
}

int TypedAheadRow(const std::vector<std::u32string>& texts, int nFocusedRow,
                  const std::u32string& prefix) {
    const int nRows = static_cast<int>(texts.size());
    if (nRows == 0 || prefix.empty())
        return -1;
    const int nStart = std::clamp(prefix.size() == 1 ? nFocusedRow + 1 : nFocusedRow, 0, nRows);
    for (int step = 0; step < nRows; ++step) {
        const int row = (nStart + step) % nRows;
        if (BeginsWith(texts[static_cast<size_t>(row)], prefix))
            return row;
    }
    return -1;
}

int TypeAhead::Type(const CListCtrl& list, char32_t ch, double timeMs) {
    // The pause is counted from the previous letter, not the first, so a long prefix can build up.
    if (timeMs - m_lastMs > kIntervalMs)
        m_typed.clear();
    m_lastMs = timeMs;
    m_typed += ch;
    // One letter typed again and again steps through the rows that begin with it.
    const bool bOneLetter = std::all_of(m_typed.begin(), m_typed.end(), [&](char32_t each) {
        return Folded(each) == Folded(m_typed.front());
    });
    std::vector<std::u32string> texts;
    texts.reserve(static_cast<size_t>(list.GetItemCount()));
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(ShownText(list.GetItemTextView(row, 0)));
    // Typing "b", "B" searches for "b" alone from the row after the focused one, while "be" is
    // searched whole and may stay on the focused row.
    return TypedAheadRow(texts, list.GetNextItem(-1, LVNI_FOCUSED),
                         bOneLetter ? m_typed.substr(0, 1) : m_typed);
}
