#include "CheckFixture.h"
#include "CommandLine.h"
#include "DataSet.h"
#include "DisplayText.h"
#include "NewFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

using namespace check_fixture;
namespace fs = std::filesystem;

std::string LfOnly(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

std::string CrOnly(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

// 8-bit text (UTF-8 when it is, code page 1252 otherwise) saved as UTF-16.
std::string Utf16(const std::string& text, bool bigEndian, bool mark) {
    std::u16string units = ToUtf16(DecodeDisplayText(text));
    if (mark)
        units.insert(units.begin(), u'\uFEFF');
    std::string bytes;
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

const std::string kMark = "\xEF\xBB\xBF";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// FNV-1a of every file of the folder, by name: the originals must keep every byte.
std::map<std::string, std::uint64_t> Checksums(const fs::path& dir) {
    std::map<std::string, std::uint64_t> sums;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::uint64_t hash = 14695981039346656037ull;
        for (const char byte : ReadFile(entry.path()))
            hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
        sums[entry.path().filename().string()] = hash;
    }
    return sums;
}

struct FixRun {
    int status;
    std::string out;
    std::string err;
};

FixRun FixInto(const fs::path& copies, const fs::path& data) {
    std::ostringstream out, err;
    const int status = check::RunCheck({"--fix-into", copies.string(), data.string()}, out, err);
    return {status, out.str(), err.str()};
}

struct MendCase {
    const char* title;
    DataFiles broken;
    std::vector<std::string> said; // what the output tells of the change, in this order
    DataFiles fixed = {};          // the copies: by default the clean fixture
    friend void PrintTo(const MendCase& c, std::ostream* os) { *os << c.title; }
};

class MechanicalFaults : public ::testing::TestWithParam<MendCase> {};

// Each fault is mended in the copies, which then check clean, while the originals keep every
// byte; the copies are what the program reads as the clean files.
TEST_P(MechanicalFaults, AreFixedInCopiesThatCheckClean) {
    const MendCase& c = GetParam();
    testing_support::TempDir data;
    c.broken.WriteTo(data);
    const auto before = Checksums(data.path());
    testing_support::TempDir parent;
    const fs::path copies = parent.path() / "fixed";

    const FixRun run = FixInto(copies, data.path());

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(Checksums(data.path()), before);
    EXPECT_EQ(ReadFile(copies / kRuneNamesFile), *c.fixed.runeNames);
    EXPECT_EQ(ReadFile(copies / kRunewordsFile), *c.fixed.runewords);
    EXPECT_EQ(ReadFile(copies / kItemTypesFile), *c.fixed.itemTypes);
    size_t at = 0;
    for (const std::string& said : c.said) {
        at = run.out.find(said, at);
        EXPECT_NE(at, std::string::npos) << "wanted " << said << " in\n" << run.out;
    }
    EXPECT_TRUE(run.out.ends_with("\n0 errors, 0 warnings in the copies\n")) << run.out;
    EXPECT_EQ(CheckFiles(c.fixed).diagnostics, std::vector<check::Diagnostic>{});
}

// A rune whose name is not ASCII, named by a runeword: a UTF-16 file becomes the 8-bit text
// the other files are in, so that the name still matches.
const std::string kCp1252Names = Replace(RuneNames(), "Wen\r\n", "W\xE9n\r\n");
const std::string kCp1252Words = Replace(Runewords(), "Gav Wen ", "Gav W\xE9n ");
const std::string kUtf8Names = Replace(RuneNames(), "Wen\r\n", "W\xC3\xA9n\r\n");
const std::string kUtf8Words = Replace(Runewords(), "Gav Wen ", "Gav W\xC3\xA9n ");

INSTANTIATE_TEST_SUITE_P(
    Cases, MechanicalFaults,
    ::testing::Values(
        MendCase{"lfOnlyRunewords",
                 {.runewords = LfOnly(Runewords())},
                 {"runewords.txt: ended 21 lines with CR LF instead of LF alone"}},
        MendCase{"lfOnlyEveryFile",
                 {LfOnly(RuneNames()), LfOnly(Runewords()), LfOnly(ItemTypes())},
                 {"runenames.txt: ended 33 lines", "runewords.txt: ended 21 lines",
                  "itemtypes.txt: ended 20 lines"}},
        MendCase{"someLinesLfOnly",
                 {.itemTypes = Replace(ItemTypes(), "*\r\n2Dirk\r\n", "*\n2Dirk\n")},
                 {"itemtypes.txt: ended 2 lines with CR LF instead of LF alone"}},
        MendCase{"crOnly",
                 {.runeNames = CrOnly(RuneNames())},
                 {"runenames.txt: ended 33 lines with CR LF instead of CR alone"}},
        MendCase{"byteOrderMark",
                 {.runeNames = kMark + RuneNames()},
                 {"runenames.txt: removed the UTF-8 byte-order mark"}},
        MendCase{
            "byteOrderMarkAndLfOnly",
            {.itemTypes = kMark + LfOnly(ItemTypes())},
            {"itemtypes.txt: removed the UTF-8 byte-order mark", "itemtypes.txt: ended 20 lines"}},
        MendCase{"utf16LittleEndianWithMark",
                 {.itemTypes = Utf16(ItemTypes(), false, true)},
                 {"itemtypes.txt: converted from UTF-16 (little-endian, with a byte-order "
                  "mark) to 8-bit text (Windows-1252)"}},
        MendCase{"utf16BigEndianWithoutMark",
                 {.runewords = Utf16(Runewords(), true, false)},
                 {"runewords.txt: converted from UTF-16 (big-endian) to 8-bit text"}},
        MendCase{"utf16WithLfOnly",
                 {.runeNames = Utf16(LfOnly(RuneNames()), false, true)},
                 {"runenames.txt: converted from UTF-16", "runenames.txt: ended 33 lines"}},
        MendCase{"utf16BesideWindows1252",
                 {.runeNames = Utf16(kCp1252Names, false, true), .runewords = kCp1252Words},
                 {"runenames.txt: converted from UTF-16 (little-endian, with a byte-order "
                  "mark) to 8-bit text (Windows-1252)"},
                 {.runeNames = kCp1252Names, .runewords = kCp1252Words}},
        MendCase{"utf16BesideUtf8",
                 {.runeNames = Utf16(kUtf8Names, false, true), .runewords = kUtf8Words},
                 {"runenames.txt: converted from UTF-16 (little-endian, with a byte-order "
                  "mark) to 8-bit text (UTF-8, as the other files are)"},
                 {.runeNames = kUtf8Names, .runewords = kUtf8Words}}),
    [](const auto& info) { return std::string(info.param.title); });

struct KeptCase {
    const char* title;
    DataFiles broken;
    int status;
    std::string said; // in the output: why it stayed, or what the check of the copies says
    friend void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.title; }
};

class FaultsNeedingAGuess : public ::testing::TestWithParam<KeptCase> {};

// What a machine cannot mend without guessing is copied byte for byte and explained; the exit
// status tells whether a fault of the mended kinds is left.
TEST_P(FaultsNeedingAGuess, AreCopiedAsTheyAreAndExplained) {
    const KeptCase& c = GetParam();
    testing_support::TempDir data;
    c.broken.WriteTo(data);
    const auto before = Checksums(data.path());
    testing_support::TempDir copies;

    const FixRun run = FixInto(copies.path(), data.path());

    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_EQ(Checksums(copies.path()), before);
    EXPECT_EQ(Checksums(data.path()), before);
    EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaultsNeedingAGuess,
    ::testing::Values(
        KeptCase{"misspeltRune",
                 {.runewords = Replace(Runewords(), "Dern Alm Tib\r\n", "Dern Zod Tib\r\n")},
                 0,
                 "runewords.txt:3: error: "},
        KeptCase{"blankLineTooMany",
                 {.runewords = Replace(Runewords(), "Smells of rain\r\n\r\n",
                                       "Smells of rain\r\n\r\n\r\n")},
                 0,
                 "runewords.txt:7: error: two blank lines in a row"},
        // A stray CR among CR LF line ends may be a line end or a byte too many.
        KeptCase{"loneCrAmongCrLf",
                 {.runeNames = Replace(RuneNames(), "Alm\r\n", "Al\rm\r\n")},
                 0,
                 "runenames.txt:2: error: a lone CR"},
        KeptCase{"utf16WithoutAnEightBitForm",
                 {.runeNames = Utf16(Replace(RuneNames(), "Ost\r\n", "O\xE4\xB8\xADst\r\n"), false,
                                     true)},
                 1,
                 "runenames.txt: not fixed: the file is UTF-16 (little-endian, with a "
                 "byte-order mark), and the character U+4E2D on line 4 has no 8-bit form"},
        KeptCase{"utf16CutInHalf",
                 {.runeNames = Utf16(RuneNames(), false, true) + "x"},
                 1,
                 "runenames.txt: not fixed: the file looks like UTF-16"}),
    [](const auto& info) { return std::string(info.param.title); });

// The copies go only into a new or empty folder, and no file is ever overwritten, even one
// that appears between the look at the folder and the writing.
TEST(FixedCopies, NeverOverwriteAFile) {
    testing_support::TempDir data;
    DataFiles{.runewords = LfOnly(Runewords())}.WriteTo(data);
    testing_support::TempDir taken;
    taken.Write("notes.txt", "mine");
    const fs::path aFile = taken.Write("plain", "mine too");
    for (const fs::path& where : {taken.path(), aFile, data.path()}) {
        const auto before = Checksums(taken.path());
        const auto dataBefore = Checksums(data.path());
        const FixRun run = FixInto(where, data.path());
        EXPECT_EQ(run.status, 2) << where;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(where.string() + ": "), std::string::npos) << run.err;
        EXPECT_EQ(Checksums(taken.path()), before);
        EXPECT_EQ(Checksums(data.path()), dataBefore);
    }
    std::string failure;
    EXPECT_FALSE(check::WriteNewFile(aFile.string(), "new", failure));
    EXPECT_EQ(failure, "cannot create: the file exists already");
    EXPECT_EQ(ReadFile(aFile), "mine too");
}

// The copy carries the name the program asks for; a file left out is said to be, and the
// other copies are still written.
TEST(FixedCopies, TakeTheProgramsNamesAndSayWhatIsMissing) {
    testing_support::TempDir data;
    DataFiles{.runeNames = std::nullopt, .runewords = std::nullopt}.WriteTo(data);
    data.Write("RuneWords.TXT", kMark + Runewords());
    testing_support::TempDir copies;

    const FixRun run = FixInto(copies.path(), data.path());

    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("runenames.txt: not copied: cannot open"), std::string::npos) << run.out;
#ifndef _WIN32
    // Where names ignore case, the file is found under the name asked for.
    EXPECT_NE(run.out.find("runewords.txt: copied from "), std::string::npos) << run.out;
#endif
    EXPECT_EQ(ReadFile(copies.path() / kRunewordsFile), Runewords());
    EXPECT_EQ(ReadFile(copies.path() / kItemTypesFile), ItemTypes());
    EXPECT_FALSE(fs::exists(copies.path() / kRuneNamesFile));
}

} // namespace
