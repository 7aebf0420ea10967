/*
 * Converts byte strings of unknown encoding into displayable Unicode and back into UTF-8, UTF-16
 * or code page 1252, and reads the & marks in captions. Decoding tries strict UTF-8 first; a
 * single bad sequence makes the whole text count as code page 1252, which accepts every byte.
 * ShownText decodes only a limited start of the text and marks the cut, while DecodeDisplayText
 * takes all of it. The functions share no mutable state.
 */
#include "DisplayText.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Code page 1252 differs from Latin-1 only in 0x80-0x9F, where it has typographic marks; its five
// unassigned bytes map to the C1 controls of the same value.
constexpr std::array<char32_t, 32> kCp1252High{
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

std::u32string FromCp1252(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // The unsigned step matters where char is signed: byte 0xE9 would otherwise widen from a
        // negative value. Byte 0x93 takes entry 0x13 of the table, U+201C.
        const auto code = static_cast<unsigned char>(byte);
        text += (code >= 0x80 && code < 0xA0) ? kCp1252High[code - 0x80] : char32_t{code};
    }
    return text;
}

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF, and no
// sequence cut off at the end. Stops after nMaxChars characters, and says in nConsumed how many
// bytes they took.
std::optional<std::u32string> FromUtf8(std::string_view bytes, size_t nMaxChars,
                                       size_t& nConsumed) {
    std::u32string text;
    text.reserve(std::min(bytes.size(), nMaxChars));
    size_t i = 0;
    while (i < bytes.size() && text.size() < nMaxChars) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            text += char32_t{lead};
            ++i;
            continue;
        }
        size_t nTrail = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        // Leads 0xC0 and 0xC1 could only begin overlong forms and are refused here, as are stray
        // trail bytes and anything above 0xF4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            nTrail = 1;
            code = lead & 0x1Fu;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            nTrail = 2;
            code = lead & 0x0Fu;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            nTrail = 3;
            code = lead & 0x07u;
            minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        // The last trail byte sits at i + nTrail and must lie inside the text, which keeps the
        // loop below within bounds.
        if (i + nTrail >= bytes.size())
            return std::nullopt;
        for (size_t k = 1; k <= nTrail; ++k) {
            const auto trail = static_cast<unsigned char>(bytes[i + k]);
            if ((trail & 0xC0u) != 0x80u)
                return std::nullopt;
            // Each trail byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            code = (code << 6) | (trail & 0x3Fu);
        }
        // The minimum catches longer overlong forms: E0 80 80 decodes to 0, below 0x800.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        text += code;
        i += nTrail + 1;
    }
    // Set on success only; after nullopt the caller must work out its own count.
    nConsumed = i;
    return text;
}

// Compacts in place, which works because out never passes i. Only a CR directly before an LF is
// dropped: "a\r\nb" becomes "a\nb", while a lone CR stays.
void BreakAtCrLf(std::u32string& text) {
    size_t out = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
            continue;
        text[out++] = text[i];
    }
    text.resize(out);
}

} // namespace

bool IsWellFormedUtf8(std::string_view bytes) {
    size_t nConsumed = 0;
    return FromUtf8(bytes, bytes.size(), nConsumed).has_value();
}

std::u32string DecodeDisplayText(std::string_view bytes, TextLines lines) {
    size_t nConsumed = 0;
    std::optional<std::u32string> utf8 = FromUtf8(bytes, bytes.size(), nConsumed);
    std::u32string text = utf8 ? std::move(*utf8) : FromCp1252(bytes);
    if (lines == TextLines::Multiline)
        BreakAtCrLf(text);
    return text;
}

// Only the decoded start is validated, so a bad byte beyond the limit does not turn the text into
// code page 1252.
std::u32string ShownText(std::string_view bytes, TextLines lines) {
    size_t nConsumed = 0;
    std::optional<std::u32string> utf8 = FromUtf8(bytes, kMaxShownChars, nConsumed);
    std::u32string text;
    if (utf8) {
        text = std::move(*utf8);
    } else {
        // One byte is one character in code page 1252, so the character limit serves as a byte
        // count.
        nConsumed = std::min(bytes.size(), kMaxShownChars);
        text = FromCp1252(bytes.substr(0, nConsumed));
    }
    if (lines == TextLines::Multiline)
        BreakAtCrLf(text);
    // Compares bytes taken, not characters shown, so dropped CRs do not count as a cut.
    if (nConsumed < bytes.size())
        text += kShownTextCut;
    return text;
}

// Lets ShownUtf8 skip decoding. In ASCII, bytes and characters are equal in number, so the size
// can be held against the character limit. Any CR in a multi-line text takes the long way, even a
// lone one.
bool ShowsAsItsBytes(std::string_view bytes, TextLines lines) {
    const bool bAscii = std::all_of(bytes.begin(), bytes.end(),
                                    [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    // A line end of a multi-line text is the only ASCII that shows otherwise.
    return bAscii && bytes.size() <= kMaxShownChars &&
           (lines == TextLines::Single || bytes.find('\r') == std::string_view::npos);
}

std::string ShownUtf8(std::string_view bytes, TextLines lines) {
    if (ShowsAsItsBytes(bytes, lines))
        return std::string(bytes);
    return ToUtf8(ShownText(bytes, lines));
}

// Counts bytes, not characters, and returns a shorter text whole. The view points into the
// caller's bytes and must not outlive them.
std::string_view ShownPart(std::string_view bytes) {
    return bytes.substr(0, kShownPartBytes);
}

std::u16string ToUtf16(std::u32string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char32_t code : text) {
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // Above U+FFFF the remaining 20 bits are split into a surrogate pair: U+1F600 leaves
            // 0xF600, giving D83D and DE00.
            const char32_t v = code - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

std::optional<std::string> ToCp1252(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t code : text) {
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            out += static_cast<char>(code);
            continue;
        }
        // The position in the table gives the byte back: U+20AC is entry 0, so 0x80. One character
        // without a byte fails the whole conversion.
        const auto* found = std::find(kCp1252High.begin(), kCp1252High.end(), code);
        if (found == kCp1252High.end())
            return std::nullopt;
        out += static_cast<char>(0x80 + (found - kCp1252High.begin()));
    }
    return out;
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t code : text) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

std::string WithoutMnemonic(std::string_view caption) {
    std::string plain;
    plain.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        // Skips the mark and copies what follows unseen, so "&&" yields one "&" and "Save &As"
        // yields "Save As". An & at the very end is kept.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

// Returns the first marked character, with ASCII capitals lowered, or 0. "R&&D &Go" gives 'g',
// because the doubled & is skipped as a pair.
char MnemonicOf(std::string_view caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        const char next = caption[i + 1];
        if (next == '&') {
            ++i;
            continue;
        }
        if (next >= 'A' && next <= 'Z')
            return static_cast<char>(next - 'A' + 'a');
        return next;
    }
    return 0;
}
