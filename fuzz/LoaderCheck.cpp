/*
 * Compares a loaded CRuneData with the plain reading of the same bytes and aborts at the first
 * difference. RequireSameData checks the capacities, then the runes, runewords and item types in
 * turn, passing the record index to Require so that the message names the row. The bundled rune
 * names are supplied here too, for callers that need real names to look up.
 */
#include "LoaderCheck.h"

#include "FuzzSupport.h"

#include <fstream>
#include <iterator>
#include <string>

namespace fuzz_support {

namespace {

void RequireSameRunes(const CRuneData& data, const reference::Data& expected) {
    for (int i = 0; i < reference::kRunes; ++i) {
        const std::string& name = expected.runes[static_cast<size_t>(i)];
        Require(data.GetRuneName(i) == name, "rune name", i);
        // The expected result is the reference's own lookup and not i: if names 3 and 7 are equal,
        // looking up name 7 must give 3. Unfilled slots take part with their empty names.
        Require(data.FindRune(name) == expected.FindRune(name), "rune lookup", i);
    }
}

void RequireSameRunewords(const CRuneData& data, const reference::Data& expected) {
    for (int i = 0; i < reference::kRunewords; ++i) {
        const reference::Runeword& want = expected.words[static_cast<size_t>(i)];
        RunewordInfo got;
        Require((data.GetRuneword(i, &got) != FALSE) == want.IsValid(), "runeword validity", i);
        // Fields are compared only for valid records; for the others it is enough that both sides
        // call them invalid.
        if (want.IsValid()) {
            Require(got.strName == want.name, "runeword name", i);
            Require(got.strItems == want.items, "runeword items", i);
            Require(got.strDescription == want.description, "runeword description", i);
            for (int slot = 0; slot < reference::kSlots; ++slot)
                Require(got.nRune[slot] == want.runes[static_cast<size_t>(slot)], "rune slot", i);
        }
        // Rune order and lookup are compared for invalid records as well, since a record can hold
        // runes and still lack, say, a description.
        Require(data.GetRuneOrder(i) == expected.RuneOrder(i), "rune order", i);
        Require(data.FindRuneword(want.name) == expected.FindRuneword(want.name), "runeword lookup",
                i);
    }
}

void RequireSameItemTypes(const CRuneData& data, const reference::Data& expected) {
    for (int i = 0; i < reference::kItemTypes; ++i) {
        const reference::ItemType& want = expected.items[static_cast<size_t>(i)];
        Require(data.GetItemTypeName(i) == want.name, "item-type name", i);
        Require(data.FindItemType(want.name) == expected.FindItemType(want.name),
                "item-type lookup", i);
        ItemTypeInfo got;
        Require((data.GetItemType(i, &got) != FALSE) == want.IsValid(), "item-type validity", i);
        if (want.IsValid()) {
            Require(got.nMaxRunes == want.maxRunes, "item-type rune limit", i);
            Require(got.nGroup == want.group, "item-type group", i);
        }
    }
}

} // namespace

void RequireSameData(const CRuneData& data, const reference::Data& expected) {
    // The loops in the three helpers run to the reference's capacities, so equal counts are
    // established before any index is used.
    Require(data.GetRuneCount() == reference::kRunes &&
                data.GetRunewordCount() == reference::kRunewords &&
                data.GetItemTypeCount() == reference::kItemTypes,
            "capacities");
    RequireSameRunes(data, expected);
    RequireSameRunewords(data, expected);
    RequireSameItemTypes(data, expected);
}

std::string_view SampleRuneNames() {
    // The file is read once, on the first call. The static string owns the bytes, so the returned
    // view stays usable between calls.
    static const std::string bytes = [] {
        std::ifstream in(TAVORIN_SAMPLE_DIR "/runenames.txt", std::ios::binary);
        Require(in.good(), "read the sample rune names");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

} // namespace fuzz_support
