#include "QtDialogFixture.h"
#include "QtDisplayText.h"

#include <ostream>

namespace {

using namespace testing_support;
using namespace Qt::StringLiterals;

struct Decoding {
    const char* name;
    std::string bytes;
    QString shown;
};

// Named cases print as their names.
void PrintTo(const Decoding& value, std::ostream* pOut) {
    *pOut << value.name;
}

class DisplayTexts : public ::testing::TestWithParam<Decoding> {};

TEST_P(DisplayTexts, AreUtf8WhenValidAndCodePage1252Otherwise) {
    EXPECT_EQ(displayText(CString(GetParam().bytes)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, DisplayTexts,
    ::testing::Values(Decoding{"Ascii", "Dern", u"Dern"_s}, Decoding{"Empty", "", QString()},
                      Decoding{"Utf8Accent", "R\xC3\xA9n", u"R\u00E9n"_s},
                      Decoding{"Utf8ThreeBytes", "\xE2\x82\xAC", u"\u20AC"_s},
                      Decoding{"Latin1Accent", "R\xE9n", u"R\u00E9n"_s},
                      Decoding{"Cp1252Euro", "\x80 5", u"\u20AC 5"_s},
                      Decoding{"Cp1252Quotes", "\x93quoted\x94", u"\u201Cquoted\u201D"_s},
                      Decoding{"Cp1252Unassigned", "a\x81z", u"a\u0081z"_s},
                      Decoding{"OverlongIsNotUtf8", "\xC0\xAF", u"\u00C0\u00AF"_s},
                      Decoding{"TruncatedIsNotUtf8", "ab\xE2\x82", u"ab\u00E2\u201A"_s},
                      Decoding{"ByteOrderMarkKept", "\xEF\xBB\xBFHelm", u"\uFEFFHelm"_s},
                      Decoding{"NulKept", std::string("a\0b", 3),
                               QStringView(u"a\0b", 3).toString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayText, MultilineTextsBreakAtCrLfOnly) {
    EXPECT_EQ(displayMultilineText("one\r\ntwo\r\n"), u"one\ntwo\n"_s);
    EXPECT_EQ(displayMultilineText("\xE9t\xE9\r\nhiver"), u"\u00E9t\u00E9\nhiver"_s);
}

// Names that are not UTF-8 show in code page 1252 but are still matched by their bytes.
class InvalidUtf8 : public QtDialogFixture {};

TEST_F(InvalidUtf8, ARuneNameThatIsNotUtf8StillMatchesItsRunewordAndDescription) {
    std::string runeNames = "R\xE9n\r\n";
    for (int i = 1; i < 33; ++i)
        runeNames += "R" + std::to_string(i) + "\r\n";
    OpenWith(runeNames,
             CrLf({"Fl\xE9"
                   "che",
                   "Helm", "R\xE9n", "Br\xFBle \x80 5", "2nd line", ""}),
             CrLf({"Helm", "*", "3Axe", "*", "2Bow"}));

    EXPECT_EQ(RuneView().model()->index(0, 0).data().toString(), u"R\u00E9n"_s);
    ClickCheckBox(RuneView(), 0);
    ClickCheckBox(ItemView(), ItemRow("Helm"));
    ASSERT_EQ(Listed(), std::vector<std::string>{"Fl\xE9"
                                                 "che"});
    EXPECT_EQ(WordView().model()->index(0, 0).data().toString(), u"Fl\u00E9che"_s);
    EXPECT_EQ(WordView().model()->index(0, 1).data().toString(), u"R\u00E9n"_s);

    ClickRowText(WordView(), 0);
    EXPECT_EQ(Description(), "Br\xFBle \x80 5\r\n2nd line") << "found by the row's bytes";
    EXPECT_EQ(DescriptionBox().toPlainText(), u"Br\u00FBle \u20AC 5\n2nd line"_s);
}

} // namespace
