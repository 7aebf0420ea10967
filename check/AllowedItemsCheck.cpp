/*
 * Judges a runeword's allowed items in two independent passes. CheckAllowedItemTokens warns about
 * single names that match nothing, and CheckListable reports an error when the whole set leaves
 * the runeword impossible to list. Both report at the line of the record's items field, and one
 * runeword can draw findings from both, for instance when its only name is misspelt.
 */
#include "AllowedItems.h"
#include "ItemReach.h"
#include "NearMiss.h"
#include "QuotedText.h"
#include "RunewordRecord.h"

#include <algorithm>

namespace check {

namespace {

// Picks the wording from the empty token's position: "/Axe" puts it at index 0, "Axe/" at index 1
// of 2, and "Axe//Bow" at index 1 of 3, which falls through to the last case.
std::string WhereEmpty(size_t index, size_t count) {
    if (index == 0)
        return "begin with '/'";
    if (index + 1 == count)
        return "end with '/'";
    return "have two '/' in a row";
}

// A name the user did write in the item-types file, but past what the program reads.
std::string UnreadHint(const LoadedData& loaded, std::string_view token) {
    const auto offset = loaded.itemTypesLayout.unreadNames.Find(token);
    if (!offset)
        return "";
    // The leading space lets the caller append the hint, or the empty string, in the middle of its
    // sentence.
    return " (" + loaded.itemTypes.path + " holds it on " +
           LineRef(loaded.itemTypes.text.LineAt(*offset)) + ", past the " +
           std::to_string(loaded.data.GetItemTypeCount()) + " item types the program reads)";
}

} // namespace

void CheckAllowedItemTokens(const RunewordRecord& record, DiagnosticList& out) {
    const CRuneData& data = record.loaded.data;
    const std::vector<std::string_view> tokens = SplitAllowedItems(record.layout.items.text);
    const int line = record.LineOf(record.layout.items);
    if (tokens.size() == 1 && tokens[0].empty())
        return; // an empty line: the validity test's business
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view token = tokens[i];
        // Keywords stand for groups of item types, so they pass without a record of that name.
        if (IsKeyword(token) || allowed_items::ResolveItemType(data, token))
            continue;
        if (token.empty()) {
            out.Warning(line, "the allowed items of " + record.Title() + " " +
                                  WhereEmpty(i, tokens.size()) +
                                  ": the empty name there matches no item type");
        } else if (const auto miss = record.loaded.itemNameCandidates.Find(token)) {
            out.Warning(line, Quote(token) + " in the allowed items of " + record.Title() + " " +
                                  DescribeNearMiss(*miss) +
                                  ": names compare exactly, so it matches nothing");
        } else {
            out.Warning(line, Quote(token) + " in the allowed items of " + record.Title() +
                                  " names no item type and is no keyword" +
                                  UnreadHint(record.loaded, token) + ": it matches nothing");
        }
    }
}

void CheckListable(const RunewordRecord& record, const RunewordInfo& info, DiagnosticList& out) {
    const CRuneData& data = record.loaded.data;
    const int runeCount = info.RuneCount();
    const ItemReach reach =
        ReachOf(data, SplitAllowedItems(info.strItems.str()), runeCount, data.GetItemTypeCount());
    if (reach.listable)
        return;
    const int line = record.LineOf(record.layout.items);
    // Has to come before the rune-count message: with no item type resolved, mostRunes is still -1
    // and its name is empty.
    if (!reach.anyItemType) {
        out.Error(line, record.Title() +
                            " can never be listed: none of its allowed items stands for an "
                            "item type");
        return;
    }
    // Here some type was found but each takes too few runes: with 5 runes and types taking 3 and
    // 4, the message gives 4 and that type's name. On a tie ReachOf keeps the first.
    out.Error(line, record.Title() + " can never be listed: it has " +
                        CountOf(runeCount, "rune", "runes") +
                        ", but the most any of its allowed item types takes is " +
                        std::to_string(reach.mostRunes) + " (" + Quote(reach.mostRunesName) + ")");
}

} // namespace check
