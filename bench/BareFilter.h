#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The floor of a rebuild: the same rows out for the same data, with everything that does not
// depend on the check states worked out once and nothing shared with the program but the data
// files. The files are read by the fuzzers' plain second reading; each runeword becomes a mask
// of the runes it needs and of the item rows that take it, and a rebuild is the check states
// turned into two masks, one test per runeword and each listed row's texts shared.
namespace bare {

// A text whose bytes its copies share.
using Text = std::shared_ptr<const std::string>;

struct Runeword {
    std::uint64_t runes = 0;
    std::uint64_t itemRows = 0;
    Text name, order, items;
};

struct Data {
    std::vector<Runeword> words; // the valid ones before the first invalid record
};

// A listed row's three texts, sharing their bytes with the data's as the list's texts do.
struct Row {
    Text name, order, items;
};

// Reads the three files of a folder and works out every runeword's masks.
[[nodiscard]] Data Load(const std::string& folder);

// The rows for the check states of the rune rows and of the item rows (in the list's order), a
// byte per row, nonzero for checked: the plainest form a row's state takes.
void Filter(const Data& data, const std::vector<std::uint8_t>& runeChecked,
            const std::vector<std::uint8_t>& itemChecked, std::vector<Row>& rows);

} // namespace bare
