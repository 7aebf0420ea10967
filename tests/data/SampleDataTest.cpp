/*
 * Loads the three sample files from their folder and checks that rune names and item types fill
 * every slot with distinct entries, and that the runewords start with a long run of valid ones.
 */
#include "RuneData.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The data the program ships with must show everything it holds.
TEST(SampleData, EveryRecordIsValidAndFillsTheCapacity) {
    const testing_support::CurrentDirScope cwd(testing_support::SampleDir());
    CRuneData data(33, 168, 18);
    ASSERT_TRUE(data.LoadRuneNames(".\\runenames.txt"));
    ASSERT_TRUE(data.LoadRunewords(".\\runewords.txt"));
    ASSERT_TRUE(data.LoadItemTypes(".\\itemtypes.txt"));

    std::set<std::string> runes;
    for (int i = 0; i < 33; ++i) {
        const CString name = data.GetRuneName(i);
        EXPECT_FALSE(name.IsEmpty()) << i;
        // A runeword's runes are split at spaces, so a name containing one could never match.
        EXPECT_EQ(name.Find(' '), -1) << i;
        EXPECT_LE(name.GetLength(), 4) << name.str();
        runes.emplace(name.str());
    }
    EXPECT_EQ(runes.size(), 33u);

    std::set<int> groups;
    for (int i = 0; i < 18; ++i) {
        ItemTypeInfo item;
        ASSERT_TRUE(data.GetItemType(i, &item)) << i;
        // Finding its own index shows that no earlier record has the same name.
        EXPECT_EQ(data.FindItemType(item.strName), i) << item.strName.str();
        groups.insert(item.nGroup);
    }
    EXPECT_EQ(groups, (std::set<int>{1, 2, 3}));

    int valid = 0;
    for (int i = 0; i < 168; ++i) {
        RunewordInfo info;
        // Counting stops at the first invalid record, so the 120 must follow each other from index
        // 0.
        if (!data.GetRuneword(i, &info))
            break;
        ++valid;
        EXPECT_EQ(data.FindRuneword(info.strName), i) << info.strName.str();
        for (int s = 0; s < 6 && info.nRune[s] != -1; ++s)
            EXPECT_TRUE(s == 0 || info.nRune[s - 1] != -1);
    }
    EXPECT_GE(valid, 120);
}

} // namespace
