#include "Mending.h"

#include "DisplayText.h"
#include "QuotedText.h"
#include "Utf16Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string_view>

namespace check {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string CodePoint(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

int LineOfCharacter(const std::u32string& text, size_t at) {
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), U'\n'));
}

// The first character without a byte in code page 1252.
size_t FirstWithoutEightBitForm(const std::u32string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!ToCp1252(text.substr(i, 1)))
            return i;
    }
    return text.size();
}

// UTF-16 text as 8-bit text, or the bytes as they are with the reason noted.
std::string FromUtf16(const std::string& bytes, const Utf16Layout& layout, EightBitEncoding target,
                      MendedText& out) {
    const std::string form = DescribeUtf16(layout);
    std::optional<std::u32string> text = DecodeUtf16(bytes, layout);
    if (!text) {
        out.notMended.push_back("the file looks like " + form +
                                ", but its bytes do not make whole UTF-16 characters");
        return bytes;
    }
    // A mark that the text repeats, or one a file without a mark begins with, is no letter.
    if (!text->empty() && text->front() == U'\uFEFF')
        text->erase(0, 1);
    // Only text that has a form in the program's 8-bit code page is taken for UTF-16: bytes
    // that merely look like it decode to characters no data file holds.
    if (std::optional<std::string> cp1252 = ToCp1252(*text)) {
        if (target == EightBitEncoding::Utf8) {
            out.changes.push_back("converted from " + form +
                                  " to 8-bit text (UTF-8, as the other files are)");
            return ToUtf8(*text);
        }
        out.changes.push_back("converted from " + form + " to 8-bit text (Windows-1252)");
        return std::move(*cp1252);
    }
    const size_t at = FirstWithoutEightBitForm(*text);
    out.notMended.push_back("the file is " + form + ", and the character " +
                            CodePoint((*text)[at]) + " on " + LineRef(LineOfCharacter(*text, at)) +
                            " has no 8-bit form in Windows-1252; save the file as UTF-8 without "
                            "a byte-order mark");
    return bytes;
}

// LF alone becomes CR LF. A CR alone is a line end only in a file that has no LF at all (as
// older systems saved text); among LF line ends it may be a stray byte, and stays.
std::string WithCrLf(const std::string& bytes, MendedText& out) {
    const bool crOnlyFile = bytes.find('\n') == std::string::npos;
    std::string mended;
    mended.reserve(bytes.size() + bytes.size() / 16);
    long long lfOnly = 0;
    long long crOnly = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\n' && (i == 0 || bytes[i - 1] != '\r')) {
            mended += "\r\n";
            ++lfOnly;
        } else if (byte == '\r' && crOnlyFile) {
            mended += "\r\n";
            ++crOnly;
        } else {
            mended += byte;
        }
    }
    if (lfOnly > 0)
        out.changes.push_back("ended " + CountOf(lfOnly, "line", "lines") +
                              " with CR LF instead of LF alone");
    if (crOnly > 0)
        out.changes.push_back("ended " + CountOf(crOnly, "line", "lines") +
                              " with CR LF instead of CR alone");
    return mended;
}

bool IsAscii(const std::string& bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

bool IsUtf8(const std::string& bytes) {
    // Decoded as UTF-8 exactly when it is well-formed UTF-8.
    return ToUtf8(DecodeDisplayText(bytes)) == bytes;
}

} // namespace

MendedText MendText(const std::string& bytes, EightBitEncoding target) {
    MendedText out;
    std::string text = bytes;
    if (const auto layout = DetectUtf16(bytes)) {
        text = FromUtf16(bytes, *layout, target, out);
        if (!out.notMended.empty()) {
            // Nothing else about UTF-16 bytes can be mended as 8-bit text.
            out.bytes = bytes;
            return out;
        }
    }
    if (text.starts_with(kUtf8Mark)) {
        text.erase(0, kUtf8Mark.size());
        out.changes.emplace_back("removed the UTF-8 byte-order mark");
    }
    out.bytes = WithCrLf(text, out);
    return out;
}

EightBitEncoding EncodingOfTheOthers(const std::vector<const std::string*>& files) {
    bool utf8 = false;
    for (const std::string* pBytes : files) {
        if (DetectUtf16(*pBytes))
            continue;
        std::string text = *pBytes;
        if (text.starts_with(kUtf8Mark))
            text.erase(0, kUtf8Mark.size());
        if (IsAscii(text))
            continue;
        if (!IsUtf8(text))
            return EightBitEncoding::Cp1252;
        utf8 = true;
    }
    return utf8 ? EightBitEncoding::Utf8 : EightBitEncoding::Cp1252;
}

} // namespace check
