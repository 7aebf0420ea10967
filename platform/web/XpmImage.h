#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A picture of the module's resources (XPM, one or more characters a pixel, "None" for
// transparent, colours as #RRGGBB) as RGBA bytes, row by row. Empty when the data is not such
// a picture.
struct RgbaImage {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<std::uint8_t> pixels;
};

[[nodiscard]] RgbaImage DecodeXpm(std::span<const char* const> xpm);
