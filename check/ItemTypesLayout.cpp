#include "ItemTypesLayout.h"

#include "LineReader.h"
#include "ProgramLine.h"

namespace check {

namespace {

// The rest of an item line whose first byte has been read, cut as the program's ReadItemLine
// cuts it, its name a view of the bytes.
ItemLineLayout ReadItemLine(CFile& file, std::string_view bytes, std::uint64_t offset, char first,
                            int group) {
    ItemLineLayout item;
    item.offset = offset;
    item.firstByte = first;
    item.group = group;
    item.maxRunes = DataFile::ItemLineMaxRunes(first, group);
    const ULONGLONG rest = DataFile::SkipLine(file);
    const bool firstIsName = DataFile::FirstByteIsName(group);
    const auto start =
        static_cast<size_t>(std::min<std::uint64_t>(offset + (firstIsName ? 0 : 1), bytes.size()));
    item.name = bytes.substr(start, static_cast<size_t>(rest + (firstIsName ? 1 : 0)));
    item.atEnd = AtEnd(file);
    return item;
}

} // namespace

bool IsTrailingBlank(const ItemLineLayout& item) {
    return item.firstByte == '\r' && item.atEnd &&
           item.name.find_first_not_of("\r\n") == std::string_view::npos;
}

ItemTypesLayout LayOutItemTypes(CFile& file, std::string_view bytes, int capacity) {
    ItemTypesLayout layout;
    int group = kDefenceGroup;
    bool reading = true;
    bool afterSeparator = false;
    char ch = 0;
    while (DataFile::ReadByte(file, ch)) {
        const std::uint64_t offset = file.GetPosition() - 1;
        if (ch == DataFile::kGroupSeparator) {
            SeparatorLayout separator{offset, {}, ++group, false};
            for (int i = 0; i < 2 && DataFile::ReadByte(file, ch); ++i)
                separator.skipped += ch;
            // A separator cut short by the end of the file leaves nothing to misread.
            separator.swallowsText = separator.skipped != "\r\n" && !AtEnd(file);
            afterSeparator = separator.swallowsText;
            if (!reading)
                continue;
            ++layout.separatorCount;
            if (layout.separators.size() < ItemTypesLayout::kKeptSeparators &&
                (separator.swallowsText || layout.separators.size() < kMissileGroup)) {
                layout.separators.push_back(separator);
            } else if (separator.swallowsText) {
                if (layout.unkeptSwallowing++ == 0)
                    layout.firstUnkeptSwallowing = offset;
            }
            continue;
        }
        ItemLineLayout item = ReadItemLine(file, bytes, offset, ch, group);
        item.afterSeparator = afterSeparator;
        afterSeparator = false;
        if (!reading) {
            if (!layout.firstUnreadName)
                layout.firstUnreadName = item.name;
            if (!IsTrailingBlank(item))
                ++layout.unreadLost;
            layout.unreadNames.Add(item.name, item.offset);
            continue;
        }
        layout.items.push_back(item);
        // The program stops as soon as its records are full, without looking at what follows.
        if (static_cast<int>(layout.items.size()) == capacity) {
            reading = false;
            if (!AtEnd(file))
                layout.firstUnread = file.GetPosition();
        }
    }
    return layout;
}

} // namespace check
