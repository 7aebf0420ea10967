#pragma once

#include <string>
#include <vector>

// Typing in a list: the characters typed with no longer pause between them than the platform's
// keyboard interval make one prefix, and the focus moves to the first row whose text begins
// with it, letters compared by FoldedCase. A single letter, or one letter typed again and
// again, searches from the row after the focused one, so that it steps through the rows that
// begin with it; a longer prefix searches from the focused row itself. The search wraps round.
class ListTypeAhead {
public:
    // Where the platform has no setting of its own.
    static constexpr double kDefaultPauseMs = 1000;

    // The row to focus for one more character typed at this time, or -1.
    [[nodiscard]] int Type(const std::vector<std::u32string>& texts, int nFocusedRow, char32_t ch,
                           double timeMs, double pauseMs = kDefaultPauseMs);

private:
    std::u32string m_typed;
    double m_lastMs = 0;
    bool m_bTyping = false;
};

// The same search for a whole prefix at once.
[[nodiscard]] int TypedAheadRow(const std::vector<std::u32string>& texts, int nFocusedRow,
                                const std::u32string& prefix);

// One case for the letters of the alphabets a list's names are written in: the Latin letters
// of Latin-1 and Latin Extended-A, Greek and Cyrillic. Other characters are themselves.
[[nodiscard]] char32_t FoldedCase(char32_t ch);
