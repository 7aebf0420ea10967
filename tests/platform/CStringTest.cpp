#include "CString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(CString, KeepsEveryByteAndComparesExactly) {
    const std::string bytes("a\0b\xff", 4);
    const CString s(bytes);
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(s.str(), bytes);
    EXPECT_FALSE(s == CString("a"));
    EXPECT_FALSE(CString("Rune") == CString("rune"));
    EXPECT_FALSE(CString("Rune") == CString("Rune "));
    EXPECT_TRUE(CString("Rune") == "Rune");
    EXPECT_TRUE(CString() == static_cast<const char*>(nullptr));
}

TEST(CString, OrdersBytesAsUnsigned) {
    EXPECT_LT(CString("\x7f").Compare(CString("\x80")), 0);
    EXPECT_LT(CString("ab").Compare(CString("abc")), 0);
    EXPECT_EQ(CString("x").Compare(CString("x")), 0);
    EXPECT_EQ(CString("Helm").CompareNoCase(CString("hELM")), 0);
    EXPECT_LT(CString("axe").CompareNoCase(CString("Bow")), 0);
    EXPECT_GT(CString("\xe9").CompareNoCase(CString("z")), 0);
}

TEST(CString, FindAndSubstringsClampTheirRange) {
    const CString s("Vel Orn Tusk");
    EXPECT_EQ(s.Find(' '), 3);
    EXPECT_EQ(s.Find(' ', 4), 7);
    EXPECT_EQ(s.Find(' ', 8), -1);
    EXPECT_EQ(s.Find(' ', 100), -1);
    EXPECT_EQ(s.Find("Tusk"), 8);
    EXPECT_EQ(s.Mid(4, 3), "Orn");
    EXPECT_EQ(s.Mid(8), "Tusk");
    EXPECT_EQ(s.Mid(50), "");
    EXPECT_EQ(s.Mid(-3, 3), "Vel");
    EXPECT_EQ(s.Left(3), "Vel");
    EXPECT_EQ(s.Right(4), "Tusk");
    EXPECT_EQ(s.Right(99), s);
}

TEST(CString, AppendsBytesAndStrings) {
    CString s;
    s += 'a';
    s += '\0';
    s += CString("bc");
    s += "d";
    EXPECT_EQ(s.str(), std::string("a\0bcd", 5));
    EXPECT_EQ(("x" + CString("y") + "z"), "xyz");
}

// Bytes of a given length with NUL and 0xFF among them, so that no length or end is found by
// looking for a terminator.
std::string Awkward(size_t nLength) {
    std::string bytes(nLength, '\xFF');
    for (size_t i = 0; i < nLength; i += 7)
        bytes[i] = '\0';
    if (nLength > 1)
        bytes[1] = 'a';
    return bytes;
}

// The lengths either side of where a text stops fitting in the object itself and of the room
// its growth makes, each changed every way a text changes.
constexpr size_t kEdgeLengths[] = {0, 1, 7, 14, 15, 16, 17, 30, 31, 32, 255, 5000};

TEST(CString, CopiesStayApartWhenEitherChangesAtAnyLength) {
    for (const size_t nLength : kEdgeLengths) {
        const std::string bytes = Awkward(nLength);
        const CString original(bytes);
        EXPECT_EQ(original.GetLength(), static_cast<int>(nLength));
        EXPECT_EQ(original.GetString()[nLength], '\0') << nLength;

        CString grown = original;
        EXPECT_TRUE(grown == original) << nLength;
        EXPECT_TRUE(grown.IsCopyOf(original) && original.IsCopyOf(grown)) << nLength;
        grown += 'x';
        grown.Append("\0y", 2);
        grown += CString("z");
        grown += "w";
        const std::string grownBytes = bytes + std::string("x\0yzw", 5);
        EXPECT_EQ(grown.str(), grownBytes) << nLength;
        EXPECT_EQ(grown.GetString()[grownBytes.size()], '\0') << nLength;
        EXPECT_EQ(original.str(), bytes) << nLength;
        EXPECT_FALSE(grown == original) << nLength;
        EXPECT_FALSE(grown.IsCopyOf(original)) << nLength;

        // The copy changed, the original kept; then the original changed, the copy kept.
        CString kept = original;
        CString changed = original;
        changed += '!';
        EXPECT_FALSE(changed.IsCopyOf(original)) << nLength;
        EXPECT_TRUE(kept.IsCopyOf(original)) << nLength;
        EXPECT_EQ(kept.str(), bytes) << nLength;
        kept.Empty();
        EXPECT_EQ(changed.str(), bytes + "!") << nLength;
        EXPECT_EQ(original.str(), bytes) << nLength;

        CString emptied = original;
        emptied.Empty();
        EXPECT_TRUE(emptied.IsEmpty()) << nLength;
        EXPECT_STREQ(emptied.GetString(), "") << nLength;
        EXPECT_EQ(original.GetLength(), static_cast<int>(nLength)) << nLength;
    }
}

TEST(CString, AppendsItselfAndTextsItShares) {
    for (const size_t nLength : kEdgeLengths) {
        const std::string bytes = Awkward(nLength);
        const CString original(bytes);

        CString doubled = original;
        doubled += doubled;
        EXPECT_EQ(doubled.str(), bytes + bytes) << nLength;
        doubled.Append(doubled.GetString() + doubled.GetLength() / 2, doubled.GetLength() / 2);
        EXPECT_EQ(doubled.str(), bytes + bytes + bytes) << nLength;

        CString twice = original;
        twice += original;
        EXPECT_EQ(twice.str(), bytes + bytes) << nLength;

        // With room already made, the appended bytes are the text's own block.
        CString roomy = original;
        roomy.Preallocate(static_cast<int>(3 * nLength + 1));
        roomy += roomy;
        EXPECT_EQ(roomy.str(), bytes + bytes) << nLength;
        EXPECT_EQ(original.str(), bytes) << nLength;
    }
}

TEST(CString, CopiedMovedAndAssignedTextsKeepTheirBytes) {
    for (const size_t nLength : kEdgeLengths) {
        const std::string bytes = Awkward(nLength);
        CString source(bytes);
        CString moved(std::move(source));
        EXPECT_EQ(moved.str(), bytes) << nLength;

        CString target("an earlier text longer than the object");
        target = moved;
        EXPECT_EQ(target.str(), bytes) << nLength;
        const CString& same = target;
        target = same;
        EXPECT_EQ(target.str(), bytes) << nLength;

        CString other("short");
        other = std::move(target);
        EXPECT_EQ(other.str(), bytes) << nLength;
        std::vector<CString> many(40, other);
        many.emplace_back(bytes + "!");
        for (const CString& s : many)
            EXPECT_EQ(s.str().substr(0, nLength), bytes) << nLength;
        EXPECT_EQ(moved.str(), bytes) << nLength;
    }
}

// A text grown one byte at a time across the object's own room and the block's doublings keeps
// every byte, and so do copies taken along the way; giving back the spare room keeps them too.
TEST(CString, GrowingByteByByteKeepsEarlierCopies) {
    for (const int nRoom : {0, 300}) {
        CString s;
        s.Preallocate(nRoom);
        std::vector<CString> copies;
        std::string expected;
        for (int i = 0; i < 600; ++i) {
            const char ch = static_cast<char>(255 - i % 256);
            s += ch;
            expected += ch;
            copies.push_back(s);
            // Room grows with the text, not with the times it was copied.
            const auto nLength = static_cast<size_t>(s.GetLength());
            ASSERT_GE(s.GetAllocLength(), nLength);
            ASSERT_LE(s.GetAllocLength(),
                      std::max(static_cast<size_t>(nRoom), 2 * nLength + CString::kInlineLength));
        }
        EXPECT_EQ(s.str(), expected);
        for (size_t i = 0; i < copies.size(); ++i)
            EXPECT_EQ(copies[i].str(), expected.substr(0, i + 1)) << i;
        // Room a copy shares is not given back; once the text is alone it is.
        s.FreeExtra();
        EXPECT_EQ(copies.back().str(), expected);
        copies.clear();
        s.FreeExtra();
        EXPECT_EQ(s.str(), expected);
        EXPECT_EQ(s.GetAllocLength(), expected.size());
    }
}

TEST(CString, RoomIsMadeAndGivenBackWithoutChangingTheText) {
    for (const size_t nLength : kEdgeLengths) {
        const std::string bytes = Awkward(nLength);
        CString s(bytes);
        const CString shared = s;
        s.Preallocate(4096);
        EXPECT_GE(s.GetAllocLength(), size_t{4096}) << nLength;
        EXPECT_EQ(s.str(), bytes) << nLength;
        s.FreeExtra();
        EXPECT_EQ(s.str(), bytes) << nLength;
        EXPECT_EQ(s.GetAllocLength(), std::max(nLength, CString::kInlineLength)) << nLength;
        EXPECT_EQ(s.GetString()[nLength], '\0') << nLength;
        EXPECT_TRUE(s == shared) << nLength;
        s.Preallocate(-5);
        EXPECT_EQ(s.str(), bytes) << nLength;
    }
}

TEST(CString, LongTextsCompareAndSliceByTheirBytes) {
    const std::string head = Awkward(40);
    const CString a(head + "\x01");
    const CString b(head + "\xFF");
    EXPECT_LT(a.Compare(b), 0);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(a == b);
    CString grown(head);
    grown += '\x01';
    EXPECT_TRUE(grown == a);
    EXPECT_EQ(a.Mid(2, 20).str(), head.substr(2, 20));
    EXPECT_EQ(a.Mid(1).str(), head.substr(1) + "\x01");
    EXPECT_EQ(a.Left(41), a);
    EXPECT_EQ(a.Right(3).str(), head.substr(38) + "\x01");
    EXPECT_EQ(a.Find('\x01'), 40);
    EXPECT_EQ(a.GetAt(40), '\x01');
    EXPECT_THROW(static_cast<void>(a.GetAt(41)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(CString("abc").GetAt(-1)), std::out_of_range);
    EXPECT_EQ(CString(nullptr, 5), "");
    EXPECT_EQ(CString("abc", -1), "");
}

// Runs of a buffer share its block when long and are copies when short; each ends at its own
// length, changes apart from the buffer and the other runs, and outlives the buffer.
TEST(CString, RunsOfABufferKeepTheirBytesAndOutliveIt) {
    const std::string bytes = Awkward(300);
    CString buffer(bytes);
    struct Run {
        size_t nFirst, nCount;
    } const runs[] = {{0, 40}, {41, 15}, {57, 16}, {74, 0}, {75, 200}, {290, 50}, {400, 5}};
    std::vector<CString> taken;
    for (const Run& run : runs)
        taken.push_back(buffer.ShareRun(run.nFirst, run.nCount));
    auto expectedOf = [&](const Run& run) {
        const size_t nFirst = std::min(run.nFirst, bytes.size());
        return bytes.substr(nFirst, run.nCount);
    };
    for (size_t i = 0; i < taken.size(); ++i) {
        const std::string expected = expectedOf(runs[i]);
        EXPECT_EQ(taken[i].str(), expected) << i;
        EXPECT_EQ(taken[i].GetString()[expected.size()], '\0') << i;
    }
    // The byte after a shared run is the buffer's no more; the others are as they were.
    EXPECT_EQ(buffer.str().substr(0, 40), bytes.substr(0, 40));
    EXPECT_EQ(buffer.str().substr(76, 199), bytes.substr(76, 199));

    taken[0] += taken[0];
    taken[4].Append("!", 1);
    buffer.Empty();
    EXPECT_EQ(taken[0].str(), bytes.substr(0, 40) + bytes.substr(0, 40));
    EXPECT_EQ(taken[4].str(), bytes.substr(75, 200) + "!");
    EXPECT_EQ(taken[2].str(), bytes.substr(57, 16));
    CString last = taken[2];
    taken.clear();
    // Alone in the block now, the run changes in place without losing a byte.
    last += "tail";
    last.FreeExtra();
    EXPECT_EQ(last.str(), bytes.substr(57, 16) + "tail");
}

} // namespace
