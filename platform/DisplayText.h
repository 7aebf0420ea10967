#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The layer keeps texts as exact bytes and compares them as bytes; these turn them into
// characters to show, the same way for every presenter. Nothing compares what they return.

// How line ends are shown: single-line controls show every byte, multi-line ones break at CR LF.
enum class TextLines { Single, Multiline };

// UTF-8 when the bytes are well-formed UTF-8, otherwise code page 1252 (Latin-1 with
// typographic marks, the usual 8-bit text of such files), so that every byte shows as some
// character. A byte-order mark is part of the text, not a hint to drop it.
[[nodiscard]] std::u32string DecodeDisplayText(std::string_view bytes,
                                               TextLines lines = TextLines::Single);

// What a presenter shows of a text: a cell, a row, a caption or the description box. A text
// may be as long as its file, but no control shows more than a few lines of it, and laying out
// a whole one would take minutes and gigabytes: a presenter lays out at most this many
// characters, then an ellipsis. Only the bytes shown are decoded, so the choice of UTF-8 or code
// page 1252 is made on them. The bytes themselves stay whole for every comparison.
inline constexpr size_t kMaxShownChars = 4096;
inline constexpr char32_t kShownTextCut = U'\u2026';
[[nodiscard]] std::u32string ShownText(std::string_view bytes, TextLines lines = TextLines::Single);
// The same in UTF-8, for a presenter that takes it: a text of ASCII within the bound is its
// own bytes, not decoded and encoded again.
[[nodiscard]] std::string ShownUtf8(std::string_view bytes, TextLines lines = TextLines::Single);
// Whether ShownUtf8 gives the bytes themselves, so that a presenter may take them as they are.
[[nodiscard]] bool ShowsAsItsBytes(std::string_view bytes, TextLines lines = TextLines::Single);

// The leading bytes that decide what ShownText shows: two texts whose parts are equal show
// alike, so a presenter may keep and compare this part only. It is at most kShownPartBytes long:
// the bytes of the most characters shown, and one more, which decides whether the cut is shown.
inline constexpr size_t kShownPartBytes = kMaxShownChars * 4 + 1;
[[nodiscard]] std::string_view ShownPart(std::string_view bytes);

// Whether the bytes are well-formed UTF-8, as DecodeDisplayText decides it.
[[nodiscard]] bool IsWellFormedUtf8(std::string_view bytes);

[[nodiscard]] std::u16string ToUtf16(std::u32string_view text);
// The same text in code page 1252, one byte per character, by the table DecodeDisplayText
// reads it with; nothing when a character has no byte there.
[[nodiscard]] std::optional<std::string> ToCp1252(std::u32string_view text);
[[nodiscard]] std::string ToUtf8(std::u32string_view text);

// A caption as a screen reader should say it: "&Common" is "Common", "&&" one '&'.
[[nodiscard]] std::string WithoutMnemonic(std::string_view caption);

// The letter a caption's mnemonic marker stands before, as ASCII lower case, or 0 for none.
[[nodiscard]] char MnemonicOf(std::string_view caption);
