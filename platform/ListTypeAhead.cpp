#include "ListTypeAhead.h"

#include <algorithm>

namespace {

char16_t Fold(char16_t ch) {
    return (ch >= u'A' && ch <= u'Z') ? static_cast<char16_t>(ch - u'A' + u'a') : ch;
}

bool BeginsWith(const std::u16string& text, const std::u16string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char16_t a, char16_t b) { return Fold(a) == Fold(b); });
}

} // namespace

int TypedAheadRow(const std::vector<std::u16string>& texts, int nFocused,
                  const std::u16string& typed) {
    const int nCount = static_cast<int>(texts.size());
    if (typed.empty() || nCount == 0)
        return -1;
    const bool bOneLetter = std::all_of(typed.begin(), typed.end(),
                                        [&](char16_t ch) { return Fold(ch) == Fold(typed[0]); });
    const std::u16string prefix = bOneLetter ? typed.substr(0, 1) : typed;
    // A repeated letter starts after the focused row, a longer prefix at it.
    const int nStart = nFocused < 0 ? 0 : (bOneLetter ? nFocused + 1 : nFocused);
    for (int i = 0; i < nCount; ++i) {
        const int nRow = (nStart + i) % nCount;
        if (BeginsWith(texts[static_cast<size_t>(nRow)], prefix))
            return nRow;
    }
    return -1;
}
