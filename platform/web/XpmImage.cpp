#include "XpmImage.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace {

// The colour of one "c" entry of a colour line, as RGBA; false when it is not one we read.
bool ParseColour(std::string_view line, std::uint32_t& rgba) {
    const size_t key = line.find(" c ");
    const size_t tab = line.find("\tc ");
    const size_t at = key != std::string_view::npos ? key : tab;
    if (at == std::string_view::npos)
        return false;
    std::string_view value = line.substr(at + 3);
    while (!value.empty() && value.front() == ' ')
        value.remove_prefix(1);
    const size_t end = value.find_first_of(" \t");
    value = value.substr(0, end);
    if (value == "None" || value == "none") {
        rgba = 0;
        return true;
    }
    if (value.size() != 7 || value.front() != '#')
        return false;
    unsigned int rgb = 0;
    if (std::sscanf(std::string(value.substr(1)).c_str(), "%6x", &rgb) != 1)
        return false;
    rgba = (rgb << 8) | 0xFF;
    return true;
}

} // namespace

RgbaImage DecodeXpm(std::span<const char* const> xpm) {
    if (xpm.empty() || !xpm[0])
        return {};
    int nWidth = 0, nHeight = 0, nColours = 0, nPerPixel = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &nWidth, &nHeight, &nColours, &nPerPixel) != 4 ||
        nWidth <= 0 || nHeight <= 0 || nColours <= 0 || nPerPixel <= 0 || nWidth > 256 ||
        nHeight > 256 || nPerPixel > 2)
        return {};
    if (xpm.size() < static_cast<size_t>(1 + nColours + nHeight))
        return {};

    std::map<std::string, std::uint32_t> colours;
    for (int i = 0; i < nColours; ++i) {
        const std::string_view line = xpm[static_cast<size_t>(1 + i)] ? xpm[1 + i] : "";
        std::uint32_t rgba = 0;
        if (line.size() < static_cast<size_t>(nPerPixel) || !ParseColour(line, rgba))
            return {};
        colours[std::string(line.substr(0, static_cast<size_t>(nPerPixel)))] = rgba;
    }

    RgbaImage image;
    image.nWidth = nWidth;
    image.nHeight = nHeight;
    image.pixels.reserve(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight) * 4);
    for (int y = 0; y < nHeight; ++y) {
        const std::string_view row = xpm[static_cast<size_t>(1 + nColours + y)]
                                         ? xpm[static_cast<size_t>(1 + nColours + y)]
                                         : "";
        if (row.size() < static_cast<size_t>(nWidth * nPerPixel))
            return {};
        for (int x = 0; x < nWidth; ++x) {
            const auto it = colours.find(std::string(
                row.substr(static_cast<size_t>(x * nPerPixel), static_cast<size_t>(nPerPixel))));
            const std::uint32_t rgba = it == colours.end() ? 0 : it->second;
            image.pixels.push_back(static_cast<std::uint8_t>(rgba >> 24));
            image.pixels.push_back(static_cast<std::uint8_t>(rgba >> 16));
            image.pixels.push_back(static_cast<std::uint8_t>(rgba >> 8));
            image.pixels.push_back(static_cast<std::uint8_t>(rgba));
        }
    }
    return image;
}
