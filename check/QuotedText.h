#pragma once

#include <string>
#include <string_view>

namespace check {

// The bytes in single quotes, with control bytes and bytes above 0x7E escaped ("\r", "\n",
// "\t", "\xNN") so that every message stays one line of plain text; long texts are cut short.
[[nodiscard]] std::string Quote(std::string_view bytes);

// As much of the bytes as Quote shows, and one more to tell that they were cut: a quotation
// built from pieces need not copy a text as long as its file.
[[nodiscard]] std::string_view QuotedPart(std::string_view bytes);

// "1 runeword", "3 runewords".
[[nodiscard]] std::string CountOf(long long count, std::string_view singular,
                                  std::string_view plural);

// "line 12".
[[nodiscard]] std::string LineRef(int line);

} // namespace check
