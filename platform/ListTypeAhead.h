#pragma once

#include <string>
#include <vector>

// The row that type-ahead moves to: the first row at or after the focused one whose text
// begins with what was typed (ignoring the case of ASCII letters), going round to the top;
// one letter typed again and again steps to the next row with that letter. -1: none.
[[nodiscard]] int TypedAheadRow(const std::vector<std::u16string>& texts, int nFocused,
                                const std::u16string& typed);
