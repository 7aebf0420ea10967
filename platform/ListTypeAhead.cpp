#include "ListTypeAhead.h"

#include <algorithm>

char32_t FoldedCase(char32_t ch) {
    if (ch < 0x80)
        return ch >= U'A' && ch <= U'Z' ? ch + 0x20 : ch;
    if ((ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) || (ch >= 0x391 && ch <= 0x3AB && ch != 0x3A2) ||
        (ch >= 0x410 && ch <= 0x42F))
        return ch + 0x20;
    if (ch >= 0x400 && ch <= 0x40F)
        return ch + 0x50;
    if (ch == 0x178)
        return 0xFF;
    if (ch == 0x3C2) // final sigma
        return 0x3C3;
    if (ch == 0x17F) // long s
        return U's';
    // Latin Extended-A pairs capital and small letter side by side, the capital first: even
    // codes up to U+0137 and from U+014A, odd ones between; U+0130, U+0131 and U+0138 have none.
    if (ch >= 0x100 && ch < 0x17F && ch != 0x130 && ch != 0x131 && ch != 0x138 && ch != 0x149) {
        const bool bEvenCapitals = ch < 0x139 || (ch >= 0x14A && ch < 0x179);
        const bool bEven = (ch % 2) == 0;
        return bEven == bEvenCapitals ? ch + 1 : ch;
    }
    return ch;
}

namespace {

bool BeginsWith(const std::u32string& text, const std::u32string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char32_t a, char32_t b) { return FoldedCase(a) == FoldedCase(b); });
}

} // namespace

int TypedAheadRow(const std::vector<std::u32string>& texts, int nFocusedRow,
                  const std::u32string& prefix) {
    const int nRows = static_cast<int>(texts.size());
    if (nRows == 0 || prefix.empty())
        return -1;
    const int nStart = std::clamp(prefix.size() == 1 ? nFocusedRow + 1 : nFocusedRow, 0, nRows);
    for (int step = 0; step < nRows; ++step) {
        const int nRow = (nStart + step) % nRows;
        if (BeginsWith(texts[static_cast<size_t>(nRow)], prefix))
            return nRow;
    }
    return -1;
}

int ListTypeAhead::Type(const std::vector<std::u32string>& texts, int nFocusedRow, char32_t ch,
                        double timeMs, double pauseMs) {
    if (!m_bTyping || timeMs - m_lastMs > pauseMs || timeMs < m_lastMs)
        m_typed.clear();
    m_bTyping = true;
    m_lastMs = timeMs;
    m_typed += ch;
    const bool bOneLetter = std::all_of(m_typed.begin(), m_typed.end(), [&](char32_t each) {
        return FoldedCase(each) == FoldedCase(m_typed.front());
    });
    return TypedAheadRow(texts, nFocusedRow, bOneLetter ? m_typed.substr(0, 1) : m_typed);
}
