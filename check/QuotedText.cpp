/*
 * Turns raw bytes, counts and line numbers into short pieces of text for messages. Quote escapes
 * byte by byte, so what it shows does not depend on the text's encoding.
 */
#include "QuotedText.h"

namespace check {

namespace {

// Enough to recognise a name; a name that took in a whole file must not flood the terminal.
constexpr size_t kMaxQuotedBytes = 40;

void AppendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
    case '\r':
        out += "\\r";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    // Doubled, so that a backslash and an r in the file are not mistaken for an escaped CR.
    case '\\':
        out += "\\\\";
        return;
    default:
        break;
    }
    if (byte >= 0x20 && byte < 0x7F) {
        out += static_cast<char>(byte);
        return;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The high four bits give the first digit, the low four the second: 0xE9 becomes \xE9.
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

} // namespace

std::string Quote(std::string_view bytes) {
    std::string out = "'";
    // The limit counts bytes before escaping; 40 control bytes may take up to 160 characters.
    const bool cut = bytes.size() > kMaxQuotedBytes;
    for (char ch : cut ? bytes.substr(0, kMaxQuotedBytes) : bytes)
        AppendEscaped(out, static_cast<unsigned char>(ch));
    out += cut ? "...'" : "'";
    return out;
}

std::string_view QuotedPart(std::string_view bytes) {
    return bytes.substr(0, kMaxQuotedBytes + 1);
}

std::string CountOf(long long count, std::string_view singular, std::string_view plural) {
    return std::to_string(count) + " " + std::string(count == 1 ? singular : plural);
}

std::string LineRef(int line) {
    return "line " + std::to_string(line);
}

} // namespace check
