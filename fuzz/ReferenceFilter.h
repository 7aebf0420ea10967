#pragma once

#include "ReferenceData.h"

#include <array>
#include <string>
#include <vector>

// The rules of the runeword list and of the shortcut buttons, written plainly and apart from the
// dialog so that the dialog fuzzer can check the dialog against them.
namespace reference {

// The check states of both lists, and the item-type rows in the order the list shows them with
// the valid record each row's text names (null for none).
struct Checks {
    std::array<bool, kRunes> rune{};
    std::array<bool, kItemTypes> item{};
    std::vector<std::string> itemRows;
    std::vector<const ItemType*> rowTypes;
};

struct ListedRow {
    std::string name;
    std::string runeOrder;
    std::string items;
    friend bool operator==(const ListedRow&, const ListedRow&) = default;
};

// Every box clear, and the item-type names in the order of a list sorted by text: letters
// without case first, then bytes.
Checks InitialChecks(const Data& data);

// The rows of the runeword list for these check states, in record order.
std::vector<ListedRow> Listed(const Data& data, const Checks& checks);

// What the button with this control id does to the check states.
void PressShortcut(int buttonId, Checks& checks);

} // namespace reference
