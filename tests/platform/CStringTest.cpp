#include "CString.h"

#include <gtest/gtest.h>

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

} // namespace
