#include "QtDialogFixture.h"
#include "QtDisplayText.h"

#include "DisplayText.h"

namespace {

using namespace testing_support;
using namespace Qt::StringLiterals;

// What the layer decodes (its table of cases is in tests/platform) is what Qt shows, character
// for character, beyond the 16-bit range too.
TEST(DisplayText, QtShowsTheLayersDecoding) {
    const std::string samples[] = {"Dern",
                                   "",
                                   "R\xC3\xA9n",
                                   "\xE2\x82\xAC",
                                   "R\xE9n",
                                   "\x80 5",
                                   "\x93quoted\x94",
                                   "a\x81z",
                                   "\xC0\xAF",
                                   "ab\xE2\x82",
                                   "\xEF\xBB\xBFHelm",
                                   std::string("a\0b", 3),
                                   "\xF0\x9F\x9C\x81"};
    for (const std::string& bytes : samples) {
        // Character by character: a byte-order mark is a character of the text.
        const std::u16string decoded = ToUtf16(DecodeDisplayText(bytes));
        EXPECT_EQ(displayText(CString(bytes)),
                  QString(reinterpret_cast<const QChar*>(decoded.data()),
                          static_cast<qsizetype>(decoded.size())))
            << bytes;
    }
}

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
