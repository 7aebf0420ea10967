// Which rows of a list filled again can stay where they are on the page.

#include "KeptRows.h"
#include "DisplayText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows of one column, a text each.
RowTexts Rows(std::initializer_list<const char*> rows) {
    RowTexts drawn;
    for (const char* row : rows)
        drawn.texts.emplace_back(row);
    return drawn;
}

// The rows kept, the new rows given as a copy, which takes their hashes.
std::vector<int> Kept(const RowTexts& before, RowTexts after) {
    return KeptRows(before, after);
}

// Rows of several columns.
RowTexts Grid(size_t nColumns, std::initializer_list<CString> texts) {
    return {nColumns, std::vector<CString>(texts), {}};
}

TEST(KeptRows, KeepsEachRowThatStaysInOrder) {
    const struct {
        const char* name;
        RowTexts before;
        RowTexts after;
        std::vector<int> kept;
    } cases[] = {
        {"the same rows", Rows({"a", "b", "c"}), Rows({"a", "b", "c"}), {0, 1, 2}},
        {"rows gone", Rows({"a", "b", "c", "d"}), Rows({"b", "d"}), {1, 3}},
        {"rows new", Rows({"b", "d"}), Rows({"a", "b", "c", "d", "e"}), {-1, 0, -1, 1, -1}},
        {"gone and new at once", Rows({"a", "b", "c"}), Rows({"x", "c"}), {-1, 2}},
        {"rows alike are kept one each", Rows({"a", "a", "b"}), Rows({"a", "b", "a"}), {0, 2, -1}},
        {"a row moved up is drawn anew", Rows({"a", "b", "c"}), Rows({"c", "a", "b"}), {2, -1, -1}},
        {"nothing before", Rows({}), Rows({"a", "b"}), {-1, -1}},
        {"nothing after", Rows({"a", "b"}), Rows({}), {}},
        // A row is alike only when every column is, however the bytes are split among them.
        {"texts moved between columns",
         Grid(2, {"ab", "c", "x", "y"}),
         Grid(2, {"a", "bc", "x", "y"}),
         {-1, 1}},
        {"one column of several changed",
         Grid(2, {"a", "1", "b", "2", "c", "3"}),
         Grid(2, {"a", "1", "b", "9", "c", "3"}),
         {0, -1, 2}},
        {"an empty column and none", Grid(2, {"a", "", "b", ""}), Rows({"a", "b"}), {-1, -1}},
        {"texts alike in bytes, not in their copies",
         Grid(2, {"a", CString(std::string(40, 'n'))}),
         Grid(2, {"a", CString(std::string(40, 'n'))}),
         {0}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Kept(each.before, each.after), each.kept) << each.name;
}

// Rows of one column from texts given one by one.
RowTexts Rows(const std::vector<std::string>& rows) {
    RowTexts drawn;
    for (const std::string& row : rows)
        drawn.texts.emplace_back(row);
    return drawn;
}

// "c0", "c1", ... for as many rows as asked.
std::vector<std::string> Numbered(int nRows) {
    std::vector<std::string> rows;
    for (int i = 0; i < nRows; ++i)
        rows.push_back("c" + std::to_string(i));
    return rows;
}

// Rows gone or come many at once: the next row alike may lie far on, and is still found.
TEST(KeptRows, KeepsRowsFarOn) {
    std::vector<std::string> twenty = Numbered(20);
    std::vector<std::string> repeated = {"a"};
    for (const std::string& row : Numbered(10))
        repeated.push_back(row);
    repeated.insert(repeated.end(), {"a", "z"});
    std::vector<std::string> interleaved;
    std::vector<int> everyOtherKept;
    for (int i = 0; i < 40; ++i) {
        interleaved.push_back(i % 2 ? "new" + std::to_string(i) : twenty[i / 2]);
        everyOtherKept.push_back(i % 2 ? -1 : i / 2);
    }
    const struct {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
        std::vector<int> kept;
    } cases[] = {
        {"a run of rows gone", twenty, {"c0", "c15", "c16"}, {0, 15, 16}},
        {"a far row, then one passed, then the next", twenty, {"c12", "c3", "c13"}, {12, -1, 13}},
        {"the next alike row far on, after one near", repeated, {"a", "a", "z"}, {0, 11, 12}},
        {"a run of new rows",
         {"c0", "c1"},
         {"c0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10", "c1"},
         {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1}},
        {"every other row new", twenty, interleaved, everyOtherKept},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Kept(Rows(each.before), Rows(each.after)), each.kept) << each.name;
}

// A text may be as long as its file; only the part of it that can be shown decides.
TEST(KeptRows, TextsAlikeInWhatIsShownAreAlike) {
    const std::string shown(ShownPart(std::string(kMaxShownChars * 8, 'x')));
    const CString longer(shown + "tail");
    const CString otherTail(shown + "rest");
    const CString shorter(shown.substr(1));
    EXPECT_EQ(Kept(Grid(1, {"a", longer}), Grid(1, {"a", otherTail})), (std::vector<int>{0, 1}));
    EXPECT_EQ(Kept(Grid(1, {"a", longer}), Grid(1, {"a", shorter})), (std::vector<int>{0, -1}));
    // Past the rows that stay as they were, too.
    EXPECT_EQ(Kept(Grid(1, {"a", "b", longer}), Grid(1, {"b", otherTail})),
              (std::vector<int>{1, 2}));
}

// A list filled again and again: each time the rows shown before carry the hashes the last
// refill gave them, and the rows kept are those found without any.
TEST(KeptRows, HashesCarriedFromRefillToRefillFindTheSameRows) {
    std::vector<std::string> all = Numbered(40);
    std::vector<std::string> everyThird;
    std::vector<std::string> withNew;
    for (int i = 0; i < 40; ++i) {
        if (i % 3 != 1)
            everyThird.push_back(all[static_cast<size_t>(i)]);
        withNew.push_back(i % 5 == 2 ? "new" + std::to_string(i) : all[static_cast<size_t>(i)]);
    }
    const std::vector<std::vector<std::string>> steps = {all, everyThird, all, withNew, {}, all};
    RowTexts shown = Rows(steps[0]);
    EXPECT_EQ(Kept(RowTexts{}, shown), std::vector<int>(40, -1));
    (void)KeptRows(RowTexts{}, shown);
    for (size_t nStep = 1; nStep < steps.size(); ++nStep) {
        RowTexts next = Rows(steps[nStep]);
        RowTexts unhashed = shown;
        unhashed.hashes.clear();
        const std::vector<int> kept = KeptRows(shown, next);
        EXPECT_EQ(kept, Kept(unhashed, Rows(steps[nStep]))) << nStep;
        EXPECT_EQ(next.hashes.size(), next.Rows()) << nStep;
        shown = std::move(next);
    }
}

} // namespace
