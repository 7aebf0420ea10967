/*
 * Recognises UTF-16 from raw bytes and decodes it to code points. DetectUtf16 goes by a byte-order
 * mark or else by where the NUL bytes fall, and its layout tells DecodeUtf16 the byte order and
 * whether to skip a mark.
 */
#include "Utf16Text.h"

namespace check {

std::optional<Utf16Layout> DetectUtf16(std::string_view bytes) {
    if (bytes.size() >= 2) {
        if (bytes[0] == '\xFF' && bytes[1] == '\xFE')
            return Utf16Layout{false, true};
        if (bytes[0] == '\xFE' && bytes[1] == '\xFF')
            return Utf16Layout{true, true};
    }
    size_t nulAtEven = 0;
    size_t nulAtOdd = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0')
            ++(i % 2 == 0 ? nulAtEven : nulAtOdd);
    }
    const size_t odd = bytes.size() / 2;
    const size_t even = bytes.size() - odd;
    // NULs in over half the odd offsets mean that the high byte comes second. "ab" stored as 61 00
    // 62 00 has odd 2 and nulAtOdd 2, and 4 > 2.
    if (odd > 0 && nulAtOdd * 2 > odd)
        return Utf16Layout{false, false};
    if (even > 0 && nulAtEven * 2 > even)
        return Utf16Layout{true, false};
    return std::nullopt;
}

std::string DescribeUtf16(const Utf16Layout& layout) {
    std::string text = layout.bigEndian ? "UTF-16 (big-endian" : "UTF-16 (little-endian";
    return text + (layout.mark ? ", with a byte-order mark)" : ")");
}

std::optional<std::u32string> DecodeUtf16(std::string_view bytes, const Utf16Layout& layout) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const auto unitAt = [&](size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return layout.bigEndian ? char32_t(first << 8 | second) : char32_t(second << 8 | first);
    };
    std::u32string text;
    text.reserve(bytes.size() / 2);
    for (size_t i = layout.mark ? 2 : 0; i < bytes.size(); i += 2) {
        const char32_t unit = unitAt(i);
        if (unit < 0xD800 || unit > 0xDFFF) {
            text += unit;
            continue;
        }
        // A low surrogate cannot come first, and a high one needs its whole partner, whose last
        // byte is at i + 3.
        if (unit > 0xDBFF || i + 3 >= bytes.size())
            return std::nullopt;
        const char32_t low = unitAt(i + 2);
        if (low < 0xDC00 || low > 0xDFFF)
            return std::nullopt;
        // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        text += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
    }
    return text;
}

} // namespace check
