/*
 * Turns the strings of an XPM picture into RGBA bytes. The strings come in a fixed order: one
 * header, one line per colour, then one per row of pixels. The header is checked first because its
 * counts say where the colours stop and the rows begin. The colour lines then fill a map from
 * pixel code to colour, which each row is looked up in. A malformed part makes the whole result
 * empty, so a caller gets no half-decoded picture.
 */
#include "XpmImage.h"

#include <charconv>
#include <functional>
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
    // Both separators are three characters long, so one offset serves for either.
    std::string_view value = line.substr(at + 3);
    while (!value.empty() && value.front() == ' ')
        value.remove_prefix(1);
    // With nothing after the colour, find_first_of gives npos and substr keeps the whole rest.
    const size_t end = value.find_first_of(" \t");
    value = value.substr(0, end);
    if (value == "None" || value == "none") {
        rgba = 0;
        return true;
    }
    if (value.size() != 7 || value.front() != '#')
        return false;
    unsigned int rgb = 0;
    const char* const digits = value.data() + 1;
    const auto [last, error] = std::from_chars(digits, value.data() + value.size(), rgb, 16);
    // from_chars stops quietly at the first character that is no hex digit, so "#12G456" is
    // refused only by the check that all six were read.
    if (error != std::errc() || last != value.data() + value.size())
        return false;
    // The colour takes the upper three bytes and full opacity the lowest: #FF8000 becomes
    // 0xFF8000FF.
    rgba = (rgb << 8) | 0xFF;
    return true;
}

// The header's four numbers: width, height, colours, characters a pixel.
bool ParseHeader(std::string_view line, int (&values)[4]) {
    for (int& value : values) {
        // from_chars does not skip blanks itself. Text after the fourth number is ignored.
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc())
            return false;
        line.remove_prefix(static_cast<size_t>(end - line.data()));
    }
    return true;
}

} // namespace

RgbaImage DecodeXpm(std::span<const char* const> xpm) {
    if (xpm.empty() || !xpm[0])
        return {};
    int header[4] = {};
    if (!ParseHeader(xpm[0], header))
        return {};
    const auto [nWidth, nHeight, nColours, nPerPixel] = header;
    if (nWidth <= 0 || nHeight <= 0 || nColours <= 0 || nPerPixel <= 0 || nWidth > 256 ||
        nHeight > 256 || nPerPixel > 2)
        return {};
    const auto width = static_cast<size_t>(nWidth);
    const auto height = static_cast<size_t>(nHeight);
    const auto colourCount = static_cast<size_t>(nColours);
    const auto perPixel = static_cast<size_t>(nPerPixel);
    // "16 16 3 1" needs 1 + 3 + 16 = 20 strings; with fewer, the reads below would run past the
    // span.
    if (xpm.size() < 1 + colourCount + height)
        return {};
    // A null string reads as empty and then fails the length checks, as a code and a row both need
    // at least one character.
    auto lineAt = [&](size_t i) { return std::string_view(xpm[i] ? xpm[i] : ""); };

    // The transparent comparator std::less<> lets find take a string_view, without a string made
    // for each pixel.
    std::map<std::string, std::uint32_t, std::less<>> colours;
    for (size_t i = 0; i < colourCount; ++i) {
        const std::string_view line = lineAt(1 + i);
        std::uint32_t rgba = 0;
        if (line.size() < perPixel || !ParseColour(line, rgba))
            return {};
        colours[std::string(line.substr(0, perPixel))] = rgba;
    }

    RgbaImage image;
    image.nWidth = nWidth;
    image.nHeight = nHeight;
    image.pixels.reserve(width * height * 4);
    for (size_t y = 0; y < height; ++y) {
        const std::string_view row = lineAt(1 + colourCount + y);
        if (row.size() < width * perPixel)
            return {};
        for (size_t x = 0; x < width; ++x) {
            const auto it = colours.find(row.substr(x * perPixel, perPixel));
            // A code that no colour line defines is drawn transparent instead of failing the
            // picture.
            const std::uint32_t rgba = it == colours.end() ? 0 : it->second;
            // Shifting gives the order R, G, B, A whatever the machine's byte order.
            image.pixels.push_back(static_cast<std::uint8_t>(rgba >> 24));
            image.pixels.push_back(static_cast<std::uint8_t>(rgba >> 16));
            image.pixels.push_back(static_cast<std::uint8_t>(rgba >> 8));
            image.pixels.push_back(static_cast<std::uint8_t>(rgba));
        }
    }
    return image;
}
