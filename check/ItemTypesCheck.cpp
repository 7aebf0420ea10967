/*
 * Turns the layout of the item types file into errors and warnings that explain how the program
 * will misread it. CheckItemTypes runs one short-lived checker, which goes from the whole file to
 * the single line: groups, separators, item count, then each item that is read. The layout
 * supplies byte offsets, which become line numbers only when a finding is made, while the loaded
 * rune data answers which record a name leads to. A fault is meant to be told once, so the checks
 * of single lines leave early when another check has covered the line.
 */
#include "Checks.h"
#include "DataFileNames.h"
#include "ItemReach.h"
#include "QuotedText.h"

#include <algorithm>

namespace check {

namespace {

// Groups above 3 have no title of their own and show as a bare number, such as "group 4".
std::string GroupTitle(int group) {
    switch (group) {
    case kDefenceGroup:
        return "group 1 (defence)";
    case kMeleeGroup:
        return "group 2 (melee weapons)";
    case kMissileGroup:
        return "group 3 (missile weapons)";
    default:
        return "group " + std::to_string(group);
    }
}

// Compares with the ASCII digits directly, since std::isdigit depends on the locale and must not
// be given a negative char, which a byte above 0x7F can be.
bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

class ItemTypesChecker {
public:
    ItemTypesChecker(const LoadedData& loaded, DiagnosticList& out)
        : m_loaded(loaded), m_layout(loaded.itemTypesLayout), m_out(out) {}

    void Run() {
        // Without this return an empty file would give three findings for one cause: too few
        // groups, an empty group 1 and a short item list.
        if (m_loaded.itemTypes.text.Size() == 0) {
            m_out.Error(1, "the file is empty: the item list shows " +
                               std::to_string(kItemTypeCount) +
                               " empty rows and no runeword can be listed");
            return;
        }
        CheckGroups();
        CheckSeparators();
        CheckCount();
        for (size_t k = 0; k < m_layout.items.size(); ++k)
            CheckItem(static_cast<int>(k), m_layout.items[k]);
    }

private:
    [[nodiscard]] int LineAt(std::uint64_t offset) const {
        return m_loaded.itemTypes.text.LineAt(offset);
    }

    void CheckGroups() {
        const int groups = m_layout.GroupCount();
        // There is at least one group even without a separator, so the count here is 1 or 2. With
        // 1 there are no weapons at all; with 2 only the missile weapons are missing.
        if (groups < kMissileGroup) {
            m_out.Error(1, "the file has " + CountOf(groups, "group", "groups") +
                               " of item types, but three are expected (defence, melee weapons, "
                               "missile weapons), separated by lines '*': " +
                               (groups == kDefenceGroup
                                    ? "no item type is a weapon, so 'Weapons', 'Melee "
                                      "Weapons' and 'Missile Weapons' match nothing"
                                    : "no item type is a missile weapon, so 'Missile "
                                      "Weapons' matches nothing"));
        } else if (groups > kMissileGroup) {
            // Index 2 exists here: more than three groups means at least three separators, and the
            // layout keeps the first three whether or not they swallow text.
            m_out.Error(LineAt(m_layout.separators[2].offset),
                        "the file has " + std::to_string(groups) +
                            " groups of item types, but three are expected: the item types "
                            "after this third separator get group 4 or higher, which 'Weapons' "
                            "takes but neither 'Melee Weapons' nor 'Missile Weapons'");
        }
        // Stops at the groups the file really has, so a missing group is not reported again as an
        // empty one. Group 2 begins at separators[0] and group 3 at separators[1], hence the index
        // below.
        for (int group = kDefenceGroup; group <= std::min(groups, kMissileGroup); ++group) {
            const bool filled =
                std::any_of(m_layout.items.begin(), m_layout.items.end(),
                            [&](const ItemLineLayout& item) { return item.group == group; });
            if (filled)
                continue;
            // Each weapon group begins at the separator before it.
            const int line = group == kDefenceGroup
                                 ? 1
                                 : LineAt(m_layout.separators[group - kMeleeGroup].offset);
            m_out.Warning(line, GroupTitle(group) + " holds no item type");
        }
    }

    void CheckSeparators() {
        for (const SeparatorLayout& separator : m_layout.separators) {
            if (!separator.swallowsText)
                continue;
            // Text is swallowed only when bytes follow the two skipped ones, so skipped[0] is
            // there to look at. For "*" ended by a lone LF it is the LF; for "* " with a space
            // before CR LF it is the space, and the other wording is used.
            const bool unended = separator.skipped[0] == '\r' || separator.skipped[0] == '\n';
            m_out.Error(LineAt(separator.offset),
                        std::string(unended ? "the separator line does not end in CR LF"
                                            : "the separator line holds more than '*'") +
                            ": the program skips only the two bytes after the '*' (" +
                            Quote(separator.skipped) + ") and reads on from there as an item type" +
                            ItemNamedAfter(separator));
        }
        // Beyond the number of separators the layout keeps, the swallowing ones are only counted,
        // and a single finding at the first stands for them all. The count includes that first
        // one, so one is taken off for those after it.
        if (m_layout.firstUnkeptSwallowing) {
            m_out.Error(LineAt(*m_layout.firstUnkeptSwallowing),
                        "this separator line and " +
                            CountOf(m_layout.unkeptSwallowing - 1, "more", "more") +
                            " after it hold more than '*' or do not end in CR LF: the program "
                            "skips only the two bytes after each '*' and reads on from there");
        }
    }

    [[nodiscard]] std::string ItemNamedAfter(const SeparatorLayout& separator) const {
        // The item begins right after the '*' and the skipped bytes. With '*' at offset 0, LF,
        // then "1Axe", the skipped bytes are LF and '1', and the item starts at offset 3 with 'A'
        // taken as its rune count, leaving "xe" as its name.
        const std::uint64_t next = separator.offset + 1 + separator.skipped.size();
        const auto item =
            std::find_if(m_layout.items.begin(), m_layout.items.end(),
                         [next](const ItemLineLayout& line) { return line.offset == next; });
        // No item starts there when the next byte is itself a '*', which is read as another
        // separator; the message then ends without a name.
        return item == m_layout.items.end() ? "" : ", named " + Quote(item->name);
    }

    void CheckCount() {
        const int read = static_cast<int>(m_layout.items.size());
        if (read < kItemTypeCount) {
            const int empty = kItemTypeCount - read;
            m_out.Warning(
                1, "the file holds " + CountOf(read, "item type", "item types") +
                       ", but the item list has " + std::to_string(kItemTypeCount) + " rows: " +
                       (empty == 1 ? std::string("the last one stays empty")
                                   : "the other " + std::to_string(empty) + " stay empty"));
        }
        if (!m_layout.firstUnread)
            return;
        // Bytes may be left after the last record without an item being lost: separators alone, or
        // one blank line at the very end, leave this at 0 and nothing is reported.
        const auto lost = static_cast<long long>(m_layout.unreadLost);
        if (lost == 0 || !m_layout.firstUnreadName)
            return;
        // The line given is where reading stops. It can be a separator line, with the first lost
        // item below it.
        m_out.Error(LineAt(*m_layout.firstUnread),
                    "the program reads at most " + std::to_string(kItemTypeCount) +
                        " item types and stops here: the " +
                        CountOf(lost, "item type", "item types") + " from this line on, first " +
                        Quote(*m_layout.firstUnreadName) + ", are not read");
    }

    // The order of these tests matters: the early returns take out lines whose first byte or name
    // does not mean what it normally would, so the digit tests and CheckName see only ordinary
    // items. The index is the item's place among the records read, which CheckName compares with
    // the place its name is found at.
    void CheckItem(int index, const ItemLineLayout& item) {
        const int line = LineAt(item.offset);
        if (item.afterSeparator)
            return; // told with its separator
        if (item.firstByte == '\r') {
            CheckBlankLine(item, line);
            return;
        }
        // Happens only after the first group, where the first byte is the rune count and not part
        // of the name: a line "3" has the count 3 and no name. In group 1 the name holds at least
        // that first byte.
        if (item.name.empty()) {
            m_out.Error(line, "the line holds only " + Quote(std::string(1, item.firstByte)) +
                                  ": the item type's name is empty, so the program ignores it "
                                  "and its row stays empty");
            return;
        }
        // At most one of these three findings is made for an item. "3Axe" in group 1 keeps its
        // digit as part of the name, "Axe" in group 2 becomes "xe" with 0 runes, and "0Axe" there
        // is read properly but can hold no runes.
        if (item.group == kDefenceGroup && IsDigit(item.firstByte)) {
            m_out.Warning(line, "item type " + Quote(item.name) +
                                    " in group 1 (defence) begins with a digit: defence lines "
                                    "carry no rune count, so the digit is part of its name (is "
                                    "a separator line missing above it?)");
        } else if (item.group > kDefenceGroup && !IsDigit(item.firstByte)) {
            // The first byte is put back in front of the name, so that the message shows the line
            // as the user wrote it.
            m_out.Error(line, Quote(std::string(1, item.firstByte).append(QuotedPart(item.name))) +
                                  " in " + GroupTitle(item.group) +
                                  " does not begin with a digit: the program takes 0 as its rune "
                                  "count and " +
                                  Quote(item.name) + " as its name");
        } else if (item.group > kDefenceGroup && item.firstByte == '0') {
            m_out.Warning(line, "item type " + Quote(item.name) +
                                    " takes 0 runes: no runeword can be listed for it");
        }
        CheckName(index, item, line);
    }

    void CheckBlankLine(const ItemLineLayout& item, int line) {
        // At the end of the file there is no next line to merge with, so this is only a warning.
        if (IsTrailingBlank(item)) {
            m_out.Warning(line, "a blank line at the end of the file is read as one more item "
                                "type, whose name is only a line end; its row looks empty");
            return;
        }
        // The line feed is searched for because its place depends on the group: the name starts
        // with CR LF in group 1, but with LF in later groups, where the CR was taken as the rune
        // count. A '*' right after it was the next line's separator.
        const size_t lineFeed = item.name.find('\n');
        const bool swallowsSeparator =
            lineFeed != std::string_view::npos && item.name.substr(lineFeed + 1, 1) == "*";
        m_out.Error(line, "a blank line here is not skipped: the program merges it with the next "
                          "line into one item type named " +
                              Quote(item.name) +
                              (item.group > kDefenceGroup ? ", with a rune count of 0" : "") +
                              (swallowsSeparator
                                   ? "; the separator on the next line becomes part of that "
                                     "name, so the group number does not go up"
                                   : ""));
    }

    void CheckName(int index, const ItemLineLayout& item, int line) {
        const CRuneData& data = m_loaded.data;
        const int first = data.FindItemTypeView(item.name);
        // A name found at its own index is the first of its kind. If "Axe" stands at 20 and again
        // at 25, only the item at 25 is reported, pointing back to the line of 20. This needs the
        // records and the layout's items to be in the same order.
        if (first >= 0 && first < index) {
            m_out.Warning(line,
                          "item type " + Quote(item.name) + " comes already at " +
                              LineRef(LineAt(m_layout.items[static_cast<size_t>(first)].offset)) +
                              ": the program takes the group and rune count of the first "
                              "for both rows");
        }
        // Tested apart from the repetition above, so one item can get both warnings. A keyword
        // takes precedence over an item type of the same name when allowed items are resolved.
        if (IsKeyword(item.name)) {
            m_out.Warning(line, "item type " + Quote(item.name) +
                                    " has the name of a keyword: allowed items that say it always "
                                    "mean the keyword, so no runeword can name this item type "
                                    "directly");
        } else if (item.name.find('/') != std::string_view::npos) {
            // A name such as "Axe/Mace" is cut into "Axe" and "Mace", and neither part is the
            // whole name. A keyword that takes its group can still reach it.
            m_out.Warning(line, "item type " + Quote(item.name) +
                                    " contains '/': allowed items are cut at '/', so no "
                                    "runeword can name it directly");
        }
    }

    // These refer to the caller's objects, so the checker must not outlive the call that made it.
    const LoadedData& m_loaded;
    const ItemTypesLayout& m_layout;
    DiagnosticList& m_out;
};

} // namespace

void CheckItemTypes(const LoadedData& loaded, DiagnosticList& out) {
    ItemTypesChecker(loaded, out).Run();
}

} // namespace check
