/*
 * Turns item row texts and runeword records into row masks, so that a rebuild has only masks to
 * compare. Map first resolves each row's text to a record, then walks the runewords, and
 * AllowedItemRows tests the rows just resolved to find where each runeword fits. The mapped flag
 * is set last, once both lists are in place.
 */
#include "RunewordFilter.h"

#include "AllowedItems.h"

#include <algorithm>
#include <utility>

using namespace allowed_items;

void CRunewordFilter::Map(const CRuneData& data, const std::vector<CString>& itemRowTexts,
                          int nRuneRows) {
    Clear();
    // Built aside, so that memory running out halfway leaves the filter unmapped, not half.
    std::vector<ItemRow> itemRows;
    itemRows.reserve(itemRowTexts.size());
    for (const CString& strText : itemRowTexts) {
        const int nRecord = data.FindItemType(strText);
        itemRows.push_back({nRecord, data.GetItemTypeRecord(nRecord)});
    }
    // This swap has to come before the runeword walk: AllowedItemRows reads m_itemRows, and with
    // it still empty no runeword would get an item row.
    std::swap(m_itemRows, itemRows);

    std::vector<Candidate> candidates;
    candidates.reserve(static_cast<size_t>(data.GetRunewordCount()));
    for (int i = 0; i < data.GetRunewordCount(); ++i) {
        const RunewordInfo* pInfo = data.GetRunewordRecord(i);
        // The first record that is not valid ends the walk.
        if (!pInfo)
            break;
        Candidate candidate;
        candidate.strName = pInfo->strName;
        candidate.strItems = pInfo->strItems;
        const int nRuneCount = pInfo->RuneCount();
        // One rune without a row leaves itemRows at 0, and ForEachListed then passes the candidate
        // over whatever is checked. A rune used twice sets its bit once: runes 0, 2, 0 give
        // runesNeeded 0b101.
        bool bRunesHeld = true;
        for (int slot = 0; slot < nRuneCount; ++slot) {
            const int nRune = pInfo->nRune[slot];
            if (nRune < 0 || nRune >= nRuneRows || nRune >= kMaskRows)
                bRunesHeld = false;
            else
                candidate.runesNeeded |= RowBit(nRune);
        }
        if (bRunesHeld)
            candidate.itemRows = AllowedItemRows(data, pInfo->strItems, nRuneCount);
        candidate.nRecord = i;
        CString strOrder = data.GetRuneOrder(i);
        if (strOrder.GetLength() <= kKeptRuneOrderLength) {
            candidate.bRuneOrderKept = true;
            candidate.strRuneOrder = std::move(strOrder);
        }
        candidates.push_back(std::move(candidate));
    }
    std::swap(m_candidates, candidates);
    m_bMapped = true;
}

void CRunewordFilter::Clear() {
    m_bMapped = false;
    m_itemRows.clear();
    m_candidates.clear();
}

const ItemTypeInfo* CRunewordFilter::ItemRowRecord(int nRow) const {
    if (nRow < 0 || static_cast<size_t>(nRow) >= m_itemRows.size())
        return nullptr;
    return m_itemRows[static_cast<size_t>(nRow)].pRecord;
}

// The result is the union over the tokens, so one token that takes nRuneCount runes is enough. It
// reads m_itemRows, not the texts, and stops at 64 rows because a higher row has no bit.
RowMask CRunewordFilter::AllowedItemRows(const CRuneData& data, const CString& strItems,
                                         int nRuneCount) const {
    const int nRows = static_cast<int>(std::min<size_t>(m_itemRows.size(), kMaskRows));
    RowMask rows = 0;
    ForEachToken(strItems.str(), [&](std::string_view strToken) {
        if (const Keyword keyword = KeywordOf(strToken); keyword != Keyword::None) {
            rows |= RowsWhere(nRows, [&](int row) {
                const ItemTypeInfo* pRecord = m_itemRows[static_cast<size_t>(row)].pRecord;
                return pRecord && KeywordTakesGroup(keyword, pRecord->nGroup) &&
                       KeywordTypeTakes(*pRecord, nRuneCount);
            });
            // Leaves only the lambda, so the walk goes on with the next token; a keyword is not
            // looked up as an item type name too.
            return;
        }
        // The limits come from the first record of that name, whichever row of that text is
        // checked: the rows of that text are the rows that resolve to that record.
        const int nRecord = data.FindItemTypeView(strToken);
        const ItemTypeInfo* pRecord = data.GetItemTypeRecord(nRecord);
        if (!pRecord || !NamedTypeTakes(*pRecord, nRuneCount))
            return;
        rows |= RowsWhere(nRows, [&](int row) {
            return m_itemRows[static_cast<size_t>(row)].nRecord == nRecord;
        });
    });
    return rows;
}
