#pragma once

#include "CString.h"
#include "RowMask.h"
#include "RuneData.h"

#include <vector>

// Which runewords a collector can make from the checked runes and item types. What does not
// change from click to click is worked out once, when the item rows are mapped: what each item
// row stands for, and for each runeword the runes it needs and the item rows it can be made in.
// A rebuild is then two masks of checked rows and one test per runeword.
class CRunewordFilter {
public:
    // A runeword the filter may list, in file order.
    struct Candidate {
        RowMask runesNeeded = 0;
        // The item rows that, checked, take it; none when it names a rune that no row holds.
        RowMask itemRows = 0;
        // The texts it is listed with, beside its masks: copies of the record's, which share a
        // long text's bytes with it.
        CString strName;
        CString strItems;
        // The rune order as listed, kept when short (every rebuild lists it again); a long one
        // is made when listed, so that long rune names are never held twice over.
        CString strRuneOrder;
        bool bRuneOrderKept = false;
        int nRecord = 0;
    };

    static constexpr int kKeptRuneOrderLength = 256;

    // Maps the item rows, given by their texts in row order, to the data's records, and works
    // out every runeword's masks. The data must outlive the mapping.
    void Map(const CRuneData& data, const std::vector<CString>& itemRowTexts, int nRuneRows);
    // Forgets the mapping, for data that is about to go.
    void Clear();
    [[nodiscard]] bool IsMapped() const { return m_bMapped; }

    // The record an item row stands for: the first valid one of its text's name; nullptr when
    // there is none or the row is not mapped.
    [[nodiscard]] const ItemTypeInfo* ItemRowRecord(int nRow) const;
    // The mapped item rows whose record passes isInGroup(nGroup).
    template <typename GroupTest>
    [[nodiscard]] RowMask ItemRowsInGroup(GroupTest&& isInGroup) const {
        return RowsWhere(static_cast<int>(m_itemRows.size()), [&](int row) {
            const ItemTypeInfo* pRecord = m_itemRows[static_cast<size_t>(row)].pRecord;
            return pRecord && isInGroup(pRecord->nGroup);
        });
    }

    // Calls visit(candidate) for every runeword the checked rows make, in file order: every
    // rune it needs is checked, and one of its item rows is.
    template <typename Visit>
    void ForEachListed(RowMask runesChecked, RowMask itemsChecked, Visit&& visit) const {
        for (const Candidate& candidate : m_candidates) {
            if ((candidate.runesNeeded & ~runesChecked) == 0 &&
                (candidate.itemRows & itemsChecked) != 0)
                visit(candidate);
        }
    }

private:
    struct ItemRow {
        int nRecord = CRuneData::kNotFound;
        const ItemTypeInfo* pRecord = nullptr;
    };

    [[nodiscard]] RowMask AllowedItemRows(const CRuneData& data, const CString& strItems,
                                          int nRuneCount) const;

    std::vector<ItemRow> m_itemRows;
    std::vector<Candidate> m_candidates;
    bool m_bMapped = false;
};
