// Which rows of a list filled again can stay where they are on the page.

#include "KeptRows.h"

#include <gtest/gtest.h>

namespace {

std::vector<DrawnRow> Rows(std::initializer_list<const char*> rows) {
    std::vector<DrawnRow> drawn;
    for (const char* row : rows)
        drawn.push_back({row});
    return drawn;
}

TEST(KeptRows, KeepsEachRowThatStaysInOrder) {
    const struct {
        const char* name;
        std::vector<DrawnRow> before;
        std::vector<DrawnRow> after;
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
    };
    for (const auto& each : cases)
        EXPECT_EQ(KeptRows(each.before, each.after), each.kept) << each.name;
}

} // namespace
