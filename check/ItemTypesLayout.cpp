#include "ItemTypesLayout.h"

#include "LineReader.h"

namespace check {

ItemTypesLayout LayOutItemTypes(CFile& file, int capacity) {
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
            separator.swallowsText =
                separator.skipped != "\r\n" && file.GetPosition() < file.GetLength();
            afterSeparator = separator.swallowsText;
            (reading ? layout.separators : layout.unreadSeparators).push_back(separator);
            continue;
        }
        ItemLineLayout item;
        item.offset = offset;
        item.firstByte = ch;
        item.group = group;
        item.afterSeparator = afterSeparator;
        afterSeparator = false;
        const DataFile::ItemLine line = DataFile::ReadItemLine(file, ch, group);
        item.maxRunes = line.nMaxRunes;
        item.name = line.strName.str();
        item.atEnd = file.GetPosition() == file.GetLength();
        if (!reading) {
            layout.unreadItems.push_back(std::move(item));
            continue;
        }
        layout.items.push_back(std::move(item));
        // The program stops as soon as its records are full, without looking at what follows.
        if (static_cast<int>(layout.items.size()) == capacity) {
            reading = false;
            if (file.GetPosition() < file.GetLength())
                layout.firstUnread = file.GetPosition();
        }
    }
    return layout;
}

} // namespace check
