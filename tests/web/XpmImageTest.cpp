/*
 * Decodes small XPM pictures given as arrays of text lines and compares the size and the RGBA
 * bytes, row by row from the top. Malformed input must come back as an image of width 0 without
 * pixels.
 */
#include "XpmImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(XpmImage, DecodesColoursAndTransparency) {
    // The header reads width 3, height 2, 3 colours, 1 character a pixel. Colour "b" has a tab and
    // lower-case digits, so both spellings must be read.
    const char* const xpm[] = {"3 2 3 1", ". c None", "r c #FF0000", "b\tc #0000ff", "r.b", "bbr"};
    const RgbaImage image = DecodeXpm(xpm);
    ASSERT_EQ(image.nWidth, 3);
    ASSERT_EQ(image.nHeight, 2);
    const std::vector<std::uint8_t> expected = {
        255, 0, 0,   255, 0, 0, 0,   0,   0,   0, 255, 255, // r . b
        0,   0, 255, 255, 0, 0, 255, 255, 255, 0, 0,   255, // b b r
    };
    EXPECT_EQ(image.pixels, expected);
}

TEST(XpmImage, TwoCharactersAPixel) {
    // Both keys begin with "a", so only the full two characters tell them apart: "abaa" is
    // transparent, then 1, 2, 3.
    const char* const xpm[] = {"2 1 2 2", "aa c #010203", "ab c None", "abaa"};
    const RgbaImage image = DecodeXpm(xpm);
    EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 2, 3, 255}));
}

TEST(XpmImage, WhatIsNoSuchPictureGivesNone) {
    const struct {
        const char* title;
        std::vector<const char*> xpm;
    } cases[] = {
        {"empty", {}},
        {"noHeader", {"hello"}},
        {"tooFewLines", {"2 2 1 1", ". c None", ".."}},
        {"shortRow", {"2 1 1 1", ". c None", "."}},
        {"unreadColour", {"1 1 1 1", ". c red", "."}},
        {"hugeSize", {"100000 1 1 1", ". c None", "."}},
        {"nullLine", {"1 1 1 1", nullptr, "."}},
    };
    for (const auto& c : cases) {
        const RgbaImage image = DecodeXpm(c.xpm);
        EXPECT_EQ(image.nWidth, 0) << c.title;
        EXPECT_TRUE(image.pixels.empty()) << c.title;
    }
}

} // namespace
