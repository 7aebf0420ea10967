// The runewords reader's rune lookup finds exactly what the database's own search finds.

#include "RuneNameIndex.h"
#include "RuneData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LookupCase {
    const char* name;
    std::string token;
};

// Names sharing a length and first eight bytes, a repeated name, an empty name and bytes that
// are not letters: every way two names can be near each other.
const std::vector<CString> kNames = {
    "Vel",        "Orn",        "Tusk",     "Orn",     "",
    "Longname-A", "Longname-B", "Longname", "Longnam", CString(std::string("N\0l", 3)),
    "\xff\xfe",   "Vel ",       "vel",
};

const LookupCase kCases[] = {
    {"FirstOfARepeatedName", "Orn"},
    {"SharesItsHeadWithLongerNames", "Longname"},
    {"DiffersAfterTheHead", "Longname-B"},
    {"OneByteShorter", "Longnam"},
    {"EmbeddedNul", std::string("N\0l", 3)},
    {"HighBytes", "\xff\xfe"},
    {"EmptyTokenFindsTheEmptyName", ""},
    {"TrailingSpaceIsPartOfTheName", "Vel "},
    {"CaseCounts", "vel"},
    {"Missing", "Zed"},
    {"PrefixOfAName", "Ve"},
    {"LongerThanEveryName", "Longname-A-and-more"},
};

class RuneNameIndexLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(RuneNameIndexLookup, FindsWhatTheDatabaseFinds) {
    // The first index of an equal name, as the database searches.
    const auto expected = [&](const CString& token) {
        for (size_t i = 0; i < kNames.size(); ++i) {
            if (kNames[i] == token)
                return static_cast<int>(i);
        }
        return CRuneData::kNotFound;
    };
    const RuneNameIndex index(kNames.data(), static_cast<int>(kNames.size()));
    EXPECT_EQ(index.Find(GetParam().token), expected(CString(GetParam().token)));
}

INSTANTIATE_TEST_SUITE_P(Names, RuneNameIndexLookup, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RuneNameIndex, NoNamesFindNothing) {
    const RuneNameIndex index(nullptr, 0);
    EXPECT_EQ(index.Find(""), RuneNameIndex::kNotFound);
    EXPECT_EQ(index.Find("Vel"), RuneNameIndex::kNotFound);
}

} // namespace
