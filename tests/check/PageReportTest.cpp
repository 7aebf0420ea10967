/*
 * Checks what the page shows about a folder, on two levels. LinesAround turns raw bytes into
 * numbered lines of text and marks, which the table compares with pieces built by T and M. The
 * last test goes through FolderReportJson and WriteFixedCopiesJson, searching the JSON text for
 * the findings, their lines and the fixes, and then writes those fixes out.
 */
#include "PageReport.h"
#include "CheckFixture.h"
#include "LineContext.h"

#include <gtest/gtest.h>

namespace {

using namespace check_fixture;
using check::ShownLine;
using check::ShownPiece;

// Ordinary text, expected in UTF-8 whatever the encoding of the input. The literal ends at its
// first NUL, so a NUL can only be expressed as a mark.
ShownPiece T(const char* text) {
    return {false, text};
}
ShownPiece M(const char* mark) {
    return {true, mark};
}

} // namespace

namespace check {
// GoogleTest finds this by argument-dependent lookup, so it stands in namespace check beside
// ShownLine and outside the unnamed namespace. A failure then shows a line as 2: 'two' [CR] [LF].
void PrintTo(const ShownLine& line, std::ostream* os) {
    *os << line.number << ":";
    for (const ShownPiece& piece : line.pieces)
        *os << (piece.mark ? " [" + piece.text + "]" : " '" + piece.text + "'");
}
} // namespace check

namespace {

struct ContextCase {
    const char* title;
    // A std::string, so it can hold NUL bytes if built with an explicit length, as the UTF-16 case
    // does: 2 bytes of mark and 8 of text make 10. Literals are split after a hex escape where the
    // next letter, such as D, would be read as another hex digit.
    std::string bytes;
    int line;
    std::vector<ShownLine> shown;
    friend void PrintTo(const ContextCase& c, std::ostream* os) { *os << c.title; }
};

class LinesAroundAFinding : public ::testing::TestWithParam<ContextCase> {};

TEST_P(LinesAroundAFinding, ShowEveryByteThatMatters) {
    EXPECT_EQ(check::LinesAround(GetParam().bytes, GetParam().line, 1), GetParam().shown);
}

const std::string kLongLine(700, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, LinesAroundAFinding,
    ::testing::Values(
        ContextCase{"crLf",
                    "one\r\ntwo\r\nthree\r\nfour\r\n",
                    2,
                    {{1, {T("one"), M("CR"), M("LF")}},
                     {2, {T("two"), M("CR"), M("LF")}},
                     {3, {T("three"), M("CR"), M("LF")}}}},
        ContextCase{"lfOnlyAtTheStart",
                    "one\ntwo\nthree\n",
                    1,
                    {{1, {T("one"), M("LF")}}, {2, {T("two"), M("LF")}}}},
        ContextCase{"lastLineWithoutLineEnd",
                    "one\r\ntwo",
                    2,
                    {{1, {T("one"), M("CR"), M("LF")}}, {2, {T("two")}}}},
        ContextCase{"byteOrderMarks",
                    "\xEF\xBB\xBF"
                    "D\xC3\xA9rn\r\n",
                    1,
                    {{1, {M("BOM"), T("D\xC3\xA9rn"), M("CR"), M("LF")}}}},
        ContextCase{"windows1252", "D\xE9rn\r\n", 1, {{1, {T("D\xC3\xA9rn"), M("CR"), M("LF")}}}},
        ContextCase{"tabsSpacesAndLoneCr",
                    "Dern\tAlm \xC2\xA0Tib  \r\nAl\rm\r\n",
                    1,
                    {{1,
                      {T("Dern"), M("TAB"), T("Alm "), M("NBSP"), T("Tib"), M("SP"), M("SP"),
                       M("CR"), M("LF")}},
                     {2, {T("Al"), M("CR"), T("m"), M("CR"), M("LF")}}}},
        ContextCase{
            "utf16",
            std::string("\xFF\xFE"
                        "A\0l\0\r\0\n\0",
                        10),
            1,
            {{1, {M("BOM"), T("A"), M("NUL"), T("l"), M("NUL"), M("CR"), M("NUL"), M("LF")}},
             {2, {M("NUL")}}}},
        ContextCase{
            "longLineCut",
            kLongLine + "\r\n",
            1,
            {{1, {T((std::string(160, 'a') + "\xE2\x80\xA6").c_str()), M("CR"), M("LF")}}}}),
    [](const auto& info) { return std::string(info.param.title); });

// The page's report names files as in the folder, puts errors first, shows each finding's
// lines and offers the fixes that --fix-into would make.
TEST(PageReport, ListsErrorsFirstWithTheirLinesAndTheFixesOnOffer) {
    testing_support::TempDir dir;
    // The mark hides rune 1, whose runewords are then errors, listed before the warning.
    DataFiles{.runeNames = "\xEF\xBB\xBF" + RuneNames()}.WriteTo(dir);
    const std::string folder = dir.path().string();
    const std::string json = check::FolderReportJson(folder);

    EXPECT_EQ(json.find(folder), std::string::npos) << json;
    const size_t error = json.find("{\"file\":\"runewords.txt\",\"line\":3,\"error\":true,");
    const size_t warning = json.find("{\"file\":\"runenames.txt\",\"line\":1,\"error\":false,");
    // Both positions must be real before they are compared: npos is the largest size_t, so a
    // missing warning would pass the order check below.
    ASSERT_NE(error, std::string::npos) << json;
    ASSERT_NE(warning, std::string::npos) << json;
    EXPECT_LT(error, warning);
    // Text appears as a plain JSON string and a mark as an array of one string, which keeps a real
    // "CR" in the text distinct from the mark.
    EXPECT_NE(json.find("{\"line\":3,\"pieces\":[\"Dern Alm Tib\",[\"CR\"],[\"LF\"]]}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"fixes\":[{\"file\":\"runenames.txt\",\"changes\":[\"removed the "
                        "UTF-8 byte-order mark\"]}]"),
              std::string::npos)
        << json;
    EXPECT_TRUE(json.starts_with("{\"summary\":\"3 errors, 1 warning\",")) << json;

    const std::string copies = (dir.path() / "fixed").string();
    // The order matters: the first call finds no "fixed" folder and fills it, so the second, given
    // the same folder, must answer with a failure.
    EXPECT_EQ(check::WriteFixedCopiesJson(folder, copies), "{\"written\":[\"runenames.txt\"]}");
    EXPECT_EQ(check::WriteFixedCopiesJson(folder, copies).find("{\"failure\":"), 0u);
}

} // namespace
