#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace check {

// How a file saved as UTF-16 is laid out, as far as its bytes tell.
struct Utf16Layout {
    bool bigEndian = false;
    bool mark = false; // begins with a byte-order mark
};

// The UTF-16 layout of the bytes, or nothing for 8-bit text. Without a mark, text of Latin
// letters in UTF-16 has a NUL byte beside nearly every letter, at every second offset; 8-bit
// text has next to none.
[[nodiscard]] std::optional<Utf16Layout> DetectUtf16(std::string_view bytes);

// "UTF-16 (little-endian, with a byte-order mark)".
[[nodiscard]] std::string DescribeUtf16(const Utf16Layout& layout);

// The characters of the text without its byte-order mark; nothing when the bytes do not make
// whole characters (an odd count, a surrogate without its pair).
[[nodiscard]] std::optional<std::u32string> DecodeUtf16(std::string_view bytes,
                                                        const Utf16Layout& layout);

} // namespace check
