// The floor of the page's start: the same dialog's elements built from C++ through a minimal
// script library (FloorLibrary.js), from the same three files read the same way, in one page
// built with the same compiler and flags, without the suspended modal loop (no ASYNCIFY) and
// without the layer. Navigation to this dialog shown is what any page of this kind costs.

#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

extern "C" {
int floor_control(int nKind, int x, int y, int nWidth, int nHeight, const char* pszText);
void floor_column(int nList, const char* pszHeading, int nWidth);
void floor_row(int nList, const char* pszText, int bCheckBox);
void floor_shown(const char* pszCaption);
}

namespace {

enum Kind { kListBox = 0, kGrid = 1, kEdit = 2, kLabel = 3, kButton = 4 };

// Dialog units of the template's font in pixels.
int X(int nUnits) {
    return nUnits * 3 / 2;
}
int Y(int nUnits) {
    return nUnits * 13 / 8;
}

std::vector<std::string> Lines(const char* pszPath) {
    std::vector<std::string> lines;
    std::FILE* pFile = std::fopen(pszPath, "rb");
    if (!pFile)
        return lines;
    std::string bytes;
    char buffer[4096];
    for (size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, pFile)) > 0;)
        bytes.append(buffer, n);
    std::fclose(pFile);
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\r', start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

struct Button {
    const char* pszText;
    int y;
};

} // namespace

int main() {
    const int nRunes = floor_control(kListBox, X(5), Y(5), X(101), Y(118), "Runes");
    const int nItems = floor_control(kListBox, X(5), Y(132), X(101), Y(193), "Item types");
    const int nWords = floor_control(kGrid, X(114), Y(5), X(253), Y(187), "Runewords");
    floor_control(kEdit, X(114), Y(201), X(253), Y(124), "Runeword description");
    floor_column(nRunes, "Runes", 50);
    floor_column(nWords, "Runeword", 110);
    floor_column(nWords, "Rune Order", 120);
    floor_column(nWords, "Allowed Items", 130);
    floor_column(nItems, "", 120);

    std::vector<std::string> runes = Lines("/runenames.txt");
    runes.resize(33);
    for (const std::string& rune : runes)
        floor_row(nRunes, rune.c_str(), 1);
    std::vector<std::string> items;
    for (const std::string& line : Lines("/itemtypes.txt")) {
        if (line.empty() || line[0] == '*')
            continue;
        items.push_back(items.size() < 6 ? line : line.substr(1));
    }
    for (const std::string& item : items)
        floor_row(nItems, item.c_str(), 1);
    Lines("/runewords.txt");

    floor_control(kLabel, X(374), Y(5), X(71), Y(12), "Runes");
    floor_control(kLabel, X(374), Y(131), X(71), Y(12), "Items");
    const Button buttons[] = {
        {"&All Runes", 21},        {"&No Runes", 37},       {"&Common", 53},
        {"&Semi-Rare", 68},        {"&Extremely Rare", 84}, {"All &Items", 147},
        {"N&o Items", 163},        {"All &Weapons", 179},   {"&Melee Weapons", 195},
        {"Missile Wea&pons", 211}, {"All &Defence", 227},   {"E&xit", 313},
    };
    for (const Button& button : buttons)
        floor_control(kButton, X(374), Y(button.y), X(71), Y(12), button.pszText);
    floor_shown("Tavorin");
    return 0;
}
