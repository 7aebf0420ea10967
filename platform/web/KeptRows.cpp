#include "KeptRows.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace {

// The old rows by their texts: for each text, the first old row showing it that is not passed
// yet, and for each old row the next one showing the same. An open table in two arrays, so
// that a list of a few hundred rows costs two allocations, not one per row.
class AlikeRows {
public:
    explicit AlikeRows(const std::vector<DrawnRow>& oldRows)
        : m_oldRows(oldRows), m_nextAlike(oldRows.size(), -1) {
        size_t nSlots = 4;
        while (nSlots < 2 * oldRows.size())
            nSlots *= 2;
        m_slots.assign(nSlots, Slot{});
        for (size_t i = oldRows.size(); i-- > 0;) {
            const size_t nHash = Hash(oldRows[i].texts);
            Slot& slot = SlotOf(oldRows[i].texts, nHash);
            if (slot.nKey < 0) {
                slot.nKey = static_cast<int>(i);
                slot.nHash = nHash;
            } else {
                m_nextAlike[i] = slot.nFirst;
            }
            slot.nFirst = static_cast<int>(i);
        }
    }

    // The first old row from nPassed on that shows texts, or -1; passed from then on.
    int TakeFirst(std::string_view texts, int nPassed) {
        Slot& slot = SlotOf(texts, Hash(texts));
        // Each text's rows are passed once, in order, as the old rows are.
        int nAlike = slot.nFirst;
        while (nAlike >= 0 && nAlike < nPassed)
            nAlike = m_nextAlike[static_cast<size_t>(nAlike)];
        slot.nFirst = nAlike < 0 ? -1 : m_nextAlike[static_cast<size_t>(nAlike)];
        return nAlike;
    }

private:
    struct Slot {
        int nKey = -1;   // an old row showing the slot's text, or -1: the slot is free
        int nFirst = -1; // the first of them not passed yet
        // The text's hash, so that a slot of another text is passed without reading its row.
        size_t nHash = 0;
    };

    static size_t Hash(std::string_view texts) { return std::hash<std::string_view>()(texts); }

    // The text's slot, or the free one where it would be.
    Slot& SlotOf(std::string_view texts, size_t nHash) {
        const size_t nMask = m_slots.size() - 1;
        for (size_t i = nHash & nMask;; i = (i + 1) & nMask) {
            Slot& slot = m_slots[i];
            if (slot.nKey < 0 ||
                (slot.nHash == nHash && m_oldRows[static_cast<size_t>(slot.nKey)].texts == texts))
                return slot;
        }
    }

    const std::vector<DrawnRow>& m_oldRows;
    std::vector<int> m_nextAlike;
    std::vector<Slot> m_slots;
};

} // namespace

std::vector<int> KeptRows(const std::vector<DrawnRow>& oldRows,
                          const std::vector<DrawnRow>& newRows) {
    std::vector<int> kept(newRows.size(), -1);
    // Old rows before this one are kept or gone already.
    int nPassed = 0;
    size_t i = 0;
    // Mostly the rows stay as they were: while each new row is the next old one, nothing is
    // looked up.
    for (; i < newRows.size() && static_cast<size_t>(nPassed) < oldRows.size() &&
           newRows[i].texts == oldRows[static_cast<size_t>(nPassed)].texts;
         ++i)
        kept[i] = nPassed++;
    if (i == newRows.size() || oldRows.empty())
        return kept;
    // Each new row finds the next old row alike at once, so the whole is linear in the rows,
    // however many come or go.
    AlikeRows alike(oldRows);
    for (; i < newRows.size(); ++i) {
        const int nAlike = alike.TakeFirst(newRows[i].texts, nPassed);
        if (nAlike < 0)
            continue;
        kept[i] = nAlike;
        nPassed = nAlike + 1;
    }
    return kept;
}
