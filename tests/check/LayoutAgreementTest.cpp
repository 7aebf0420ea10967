/*
 * Compares two readings of the same data files: the records CRuneData holds and the layouts the
 * checker uses for its line numbers. LoadDataFiles returns both in one LoadedData, and one helper
 * per file walks the program's slots and the located lines, records or items side by side. Slots
 * beyond the layout must be empty on the program's side. The helpers run first over 300 sets of
 * random files and then over the sample folder.
 */
#include "LoadedData.h"
#include "RunewordsLayout.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using check::LoadedData;

// The checker's layouts must cut every file exactly as the program's readers do, or its line
// numbers and explanations would describe records the program never made. Random files built
// from the pieces that matter (line ends of every kind, blank lines, spaces, '/', '*', digits)
// put both through the same bytes.
std::string RandomFile(std::mt19937& random, const std::vector<std::string>& pieces) {
    // Repetition sets the odds: four of the eight entries are CR LF, so about half the lines end
    // that way, and each other kind comes up about one time in eight. The empty entry glues a
    // piece to the next one, so "Dern" and "Alm" can become "DernAlm".
    static const std::vector<std::string> kEnds = {"\r\n", "\r\n", "\r\n",   "\r\n",
                                                   "\n",   "\r",   "\r\r\n", ""};
    std::uniform_int_distribution<int> lineCount(0, 40);
    // The bounds are inclusive, hence size() - 1; an empty list of pieces would wrap around to a
    // huge index.
    std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<size_t> end(0, kEnds.size() - 1);
    std::string text;
    for (int n = lineCount(random); n > 0; --n)
        text += pieces[piece(random)] + kEnds[end(random)];
    return text;
}

const std::vector<std::string> kRuneNamePieces = {"Dern", "Alm", "Tib", "", " ", "Ka Ra", "Dern"};
// "Zod" is in no rune name piece, so it stands for a rune that cannot be found, while the
// seven-rune line, the doubled space and the tab try the splitting of rune lines.
const std::vector<std::string> kRunewordPieces = {
    "",          "",          "Name", "Helm/Weapons", "Dern",
    "Dern Alm",  "Dern  Alm", " Alm", "Alm ",         "Dern Alm Tib Dern Alm Tib Dern",
    "Dern\tAlm", "Text",      "Zod"};
const std::vector<std::string> kItemTypePieces = {"Helm", "",  "*", "*x",           "2Dirk",
                                                  "x",    "5", "0", "Tower Shield", "*\r"};

// The folder object is destroyed on return, so the helpers can work only with what LoadDataFiles
// has already read.
std::unique_ptr<LoadedData> LoadRandomSet(unsigned seed) {
    std::mt19937 random(seed);
    testing_support::TempDir dir;
    // One statement per file, so that the random pieces are drawn in a fixed order.
    const std::string runeNames = RandomFile(random, kRuneNamePieces);
    const std::string runewords = RandomFile(random, kRunewordPieces);
    const std::string itemTypes = RandomFile(random, kItemTypePieces);
    dir.WriteDataFiles(runeNames, runewords, itemTypes);
    return check::LoadDataFiles(dir.path().string());
}

void ExpectRuneNamesAgree(const LoadedData& loaded) {
    const auto& lines = loaded.runeNamesLayout.lines;
    for (int i = 0; i < loaded.data.GetRuneCount(); ++i) {
        // A rune beyond the last line of a short file must have an empty name in the program.
        // Lines beyond the rune count are not compared.
        const std::string_view located =
            i < static_cast<int>(lines.size()) ? lines[i].text : std::string_view();
        EXPECT_EQ(loaded.data.GetRuneName(i).str(), located) << "rune " << i;
    }
}

void ExpectRunewordsAgree(const LoadedData& loaded) {
    const CRuneData& data = loaded.data;
    const auto& records = loaded.runewordsLayout.records;
    ASSERT_LE(records.size(), static_cast<size_t>(data.GetRunewordCount()));
    for (size_t k = 0; k < records.size(); ++k) {
        const check::RunewordLayout& r = records[k];
        const int index = static_cast<int>(k);
        const auto tokens = check::SplitRuneLine(r.runes.text).tokens;
        // Slots without a token stay -1. SplitRuneLine must give at most kMaxRunes tokens, because
        // the loop below writes one slot for each.
        std::vector<int> runes(RunewordInfo::kMaxRunes, -1);
        for (size_t s = 0; s < tokens.size(); ++s)
            runes[s] = data.FindRuneView(tokens[s]);

        // Restates the program's condition for a usable runeword in terms of the layout. Only the
        // first rune counts: a later one that is not found leaves the record valid, with -1 in its
        // slot.
        const bool valid = !r.name.text.empty() && !r.items.text.empty() && runes[0] != -1 &&
                           r.HasDescriptionText();
        RunewordInfo info;
        ASSERT_EQ(data.GetRuneword(index, &info) != FALSE, valid) << "record " << k;
        if (!valid)
            continue;
        EXPECT_EQ(info.strName.str(), r.name.text) << "record " << k;
        EXPECT_EQ(info.strItems.str(), r.items.text) << "record " << k;
        EXPECT_EQ(info.strDescription.str(), r.DescriptionText(loaded.runewords.text.Bytes()))
            << "record " << k;
        // Compares the whole array, so the unused slots must be -1 in the program too.
        EXPECT_EQ(std::vector<int>(info.nRune, info.nRune + RunewordInfo::kMaxRunes), runes)
            << "record " << k;
    }
    // Past the located records the program filled nothing either.
    for (int k = static_cast<int>(records.size()); k < data.GetRunewordCount(); ++k) {
        RunewordInfo info;
        EXPECT_FALSE(data.GetRuneword(k, &info)) << "record " << k;
        EXPECT_EQ(data.GetRuneOrder(k), "") << "record " << k;
    }
}

void ExpectItemTypesAgree(const LoadedData& loaded) {
    const CRuneData& data = loaded.data;
    const auto& items = loaded.itemTypesLayout.items;
    ASSERT_LE(items.size(), static_cast<size_t>(data.GetItemTypeCount()));
    // One loop covers both located items and the slots after them: past the layout the name must
    // be "" and GetItemType must refuse. An item located with an empty name is refused as well.
    for (int k = 0; k < data.GetItemTypeCount(); ++k) {
        const bool read = k < static_cast<int>(items.size());
        EXPECT_EQ(data.GetItemTypeName(k).str(), read ? items[k].name : "") << "item " << k;
        ItemTypeInfo info;
        const bool valid = read && !items[k].name.empty();
        ASSERT_EQ(data.GetItemType(k, &info) != FALSE, valid) << "item " << k;
        if (valid) {
            EXPECT_EQ(info.nMaxRunes, items[k].maxRunes) << "item " << k;
            EXPECT_EQ(info.nGroup, items[k].group) << "item " << k;
        }
    }
}

TEST(CheckLayoutAgreement, LayoutsCutRandomFilesAsTheProgramReadsThem) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto loaded = LoadRandomSet(seed);
        ASSERT_TRUE(loaded->runeNames.readable && loaded->runewords.readable &&
                    loaded->itemTypes.readable);
        ExpectRuneNamesAgree(*loaded);
        ExpectRunewordsAgree(*loaded);
        ExpectItemTypesAgree(*loaded);
        // An ASSERT inside a helper returns only from that helper, so the failure is looked for
        // here. Stopping at the first bad seed keeps the output to one file set, which
        // SCOPED_TRACE names.
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
}

TEST(CheckLayoutAgreement, SampleRecordsAreLocatedWhereTheProgramReadsThem) {
    const auto loaded = check::LoadDataFiles(testing_support::SampleDir().string());
    // 168 is also the most runewords the program reads, so the sample fills every place and leaves
    // no name unread.
    EXPECT_EQ(loaded->runewordsLayout.records.size(), 168u);
    EXPECT_FALSE(loaded->runewordsLayout.firstUnreadName);
    ExpectRuneNamesAgree(*loaded);
    ExpectRunewordsAgree(*loaded);
    ExpectItemTypesAgree(*loaded);
}

} // namespace
