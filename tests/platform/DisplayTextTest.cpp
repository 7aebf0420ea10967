#include "DisplayText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Bytes and the characters a presenter shows of them.
struct Decoding {
    const char* name;
    std::string bytes;
    TextLines lines;
    std::u32string shown;
};

// Named cases print as their names.
void PrintTo(const Decoding& value, std::ostream* pOut) {
    *pOut << value.name;
}

class DisplayTexts : public ::testing::TestWithParam<Decoding> {};

TEST_P(DisplayTexts, AreUtf8WhenValidAndCodePage1252Otherwise) {
    EXPECT_EQ(DecodeDisplayText(GetParam().bytes, GetParam().lines), GetParam().shown);
}

constexpr auto kSingle = TextLines::Single;
constexpr auto kMulti = TextLines::Multiline;

std::string repeat(std::string_view piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::u32string repeat32(std::u32string_view piece, size_t times) {
    std::u32string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, DisplayTexts,
    ::testing::Values(
        Decoding{"Ascii", "Dern", kSingle, U"Dern"}, Decoding{"Empty", "", kSingle, U""},
        Decoding{"Utf8FourBytes", "\xF0\x9F\x9C\x81", kSingle, U"\U0001F701"},
        Decoding{"SurrogateIsNotUtf8", "\xED\xA0\x80", kSingle, U"\u00ED\u00A0\u20AC"},
        Decoding{"AboveUnicodeIsNotUtf8", "\xF4\x90\x80\x80", kSingle, U"\u00F4\u0090\u20AC\u20AC"},
        Decoding{"Cp1252Unassigned", "a\x81z", kSingle, U"a\u0081z"},
        Decoding{"Utf8Accent", "R\xC3\xA9n", kSingle, U"R\u00E9n"},
        Decoding{"Utf8ThreeBytes", "\xE2\x82\xAC", kSingle, U"\u20AC"},
        Decoding{"Latin1Accent", "R\xE9n", kSingle, U"R\u00E9n"},
        Decoding{"Cp1252Euro", "\x80 5", kSingle, U"\u20AC 5"},
        Decoding{"Cp1252Quotes", "\x93quoted\x94", kSingle, U"\u201Cquoted\u201D"},
        Decoding{"OverlongIsNotUtf8", "\xC0\xAF", kSingle, U"\u00C0\u00AF"},
        Decoding{"TruncatedIsNotUtf8", "ab\xE2\x82", kSingle, U"ab\u00E2\u201A"},
        Decoding{"NulKept", std::string("a\0b", 3), kSingle, std::u32string(U"a\0b", 3)},
        Decoding{"ByteOrderMarkKept", "\xEF\xBB\xBFHelm", kSingle, U"\uFEFFHelm"},
        Decoding{"SingleLineKeepsCrLf", "a\r\nb", kSingle, U"a\r\nb"},
        Decoding{"MultilineBreaksAtCrLf", "one\r\ntwo\r\n", kMulti, U"one\ntwo\n"},
        Decoding{"LoneCrAndLfStay", "a\rb\nc", kMulti, U"a\rb\nc"},
        Decoding{"MultilineCp1252", "\xE9t\xE9\r\nhiver", kMulti, U"\u00E9t\u00E9\nhiver"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayText, EncodesBackToUtf16AndUtf8) {
    const std::u32string text = U"R\u00E9n \u20AC \U0001F701";
    EXPECT_EQ(ToUtf16(text), u"R\u00E9n \u20AC \U0001F701");
    EXPECT_EQ(ToUtf8(text), "R\xC3\xA9n \xE2\x82\xAC \xF0\x9F\x9C\x81");
}

// Every byte decodes to a character that encodes back to that byte; a character without a
// byte in the table (a CJK letter, one beyond the 16-bit range, a C1 control the table replaces)
// has no 8-bit form at all.
TEST(DisplayText, EncodesToCodePage1252ExactlyWhatItDecodesFrom) {
    std::string everyByte;
    for (int code = 0; code < 256; ++code)
        everyByte += static_cast<char>(code);
    const std::u32string decoded = DecodeDisplayText("\xFF" + everyByte); // not UTF-8
    EXPECT_EQ(ToCp1252(decoded), "\xFF" + everyByte);
    EXPECT_EQ(ToCp1252(U"\u20AC \u2019\u0178"), "\x80 \x92\x9F");
    for (const char32_t none : {U'\u4E2D', U'\U0001F701', U'\u0080', U'\u0100'})
        EXPECT_EQ(ToCp1252(std::u32string(U"a") + none), std::nullopt) << int(none);
}

const size_t kMax = kMaxShownChars;
const std::u32string kCut(1, kShownTextCut);

class ShownTexts : public ::testing::TestWithParam<Decoding> {};

// A presenter lays out a bounded part of any text; a part that is all there is shows whole.
TEST_P(ShownTexts, AreTheFirstCharactersThenAnEllipsis) {
    const Decoding& c = GetParam();
    EXPECT_EQ(ShownText(c.bytes, c.lines), c.shown);
    EXPECT_EQ(ShownUtf8(c.bytes, c.lines), ToUtf8(c.shown));
    // A text a presenter may take as it is shows as its bytes.
    if (ShowsAsItsBytes(c.bytes, c.lines)) {
        EXPECT_EQ(ToUtf8(c.shown), c.bytes);
    }
}

// A presenter that keeps only the leading part of a text to compare rows shows the same.
TEST(ShownText, IsDecidedByTheShownPartAlone) {
    for (const std::string& text : {repeat("\xC3\xA9", 3 * kMax), std::string(5 * kMax, 'a'),
                                    "\xE9" + std::string(5 * kMax, 'a')}) {
        const std::string part(ShownPart(text));
        EXPECT_LT(part.size(), text.size());
        EXPECT_EQ(ShownText(part + "\xFF\r\n tail"), ShownText(text));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, ShownTexts,
    ::testing::Values(
        Decoding{"ShortIsWhole", "Dern", kSingle, U"Dern"},
        Decoding{"AtTheBoundIsWhole", std::string(kMax, 'A'), kSingle, std::u32string(kMax, U'A')},
        Decoding{"OneMoreIsCut", std::string(kMax + 1, 'A'), kSingle,
                 std::u32string(kMax, U'A') + kCut},
        Decoding{"CharactersNotBytesCount", repeat("\xC3\xA9", kMax + 1), kSingle,
                 std::u32string(kMax, U'\u00E9') + kCut},
        // Only what is shown is decoded: a stray byte far past it does not change its letters.
        Decoding{"Utf8DecidedOnWhatIsShown", repeat("\xC3\xA9", kMax) + "x\xFF", kSingle,
                 std::u32string(kMax, U'\u00E9') + kCut},
        Decoding{"Cp1252WhenShownPartIsNotUtf8", "\xE9" + std::string(kMax, 'a'), kSingle,
                 U"\u00E9" + std::u32string(kMax - 1, U'a') + kCut},
        Decoding{"LinesOfADescription", repeat("ab\r\n", kMax), kMulti,
                 repeat32(U"ab\n", kMax / 4) + kCut},
        Decoding{"AShortDescriptionsLines", "ab\r\ncd\r", kMulti, U"ab\ncd\r"},
        Decoding{"ALineEndInACell", "ab\r\ncd", kSingle, U"ab\r\ncd"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Caption {
    const char* caption;
    const char* plain;
    char mnemonic;
};

TEST(DisplayText, MnemonicMarkersAreDroppedForReadingAndNameTheirLetter) {
    const Caption cases[] = {
        {"&Common", "Common", 'c'},       {"Missile Wea&pons", "Missile Weapons", 'p'},
        {"Salt && Ash", "Salt & Ash", 0}, {"Salt && &Ash", "Salt & Ash", 'a'},
        {"Trailing&", "Trailing&", 0},    {"None", "None", 0},
    };
    for (const Caption& c : cases) {
        EXPECT_EQ(WithoutMnemonic(c.caption), c.plain) << c.caption;
        EXPECT_EQ(MnemonicOf(c.caption), c.mnemonic) << c.caption;
    }
}

} // namespace
