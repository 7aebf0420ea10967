// The rebuild of the runeword list from the checked runes and item types.

#include "AllowedItems.h"
#include "RuneDlg.h"

using namespace allowed_items;

void CRuneDlg::OnRuneListChanged(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
    if (!m_bRefreshEnabled)
        return;
    RebuildRunewordList();
    *pResult = 0;
}

void CRuneDlg::OnItemListChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    OnRuneListChanged(pNMHDR, pResult);
    *pResult = 0;
}

void CRuneDlg::RefreshRunewords() {
    if (!m_bRefreshEnabled)
        return;
    RebuildRunewordList();
}

void CRuneDlg::MapItemRows() {
    const CListCtrl& itemList = GetList(IDC_ITEM_LIST);
    for (int row = 0; row < kItemTypeCount; ++row) {
        ItemRow& itemRow = m_itemRows[row];
        itemRow = ItemRow{};
        if (!m_pData)
            continue;
        // A row the list does not have reads as an empty text, as it always did.
        const CString strText = itemList.GetItemText(row, 0);
        itemRow.nRecord = m_pData->FindItemType(strText);
        itemRow.pRecord = m_pData->GetItemTypeRecord(itemRow.nRecord);
    }
    m_bItemRowsMapped = true;
}

void CRuneDlg::EnsureItemRowsMapped() {
    if (!m_bItemRowsMapped)
        MapItemRows();
}

bool CRuneDlg::TokenPasses(std::string_view strToken, int nRuneCount,
                           const bool* pItemChecked) const {
    if (const Keyword keyword = KeywordOf(strToken); keyword != Keyword::None) {
        for (int row = 0; row < kItemTypeCount; ++row) {
            const ItemTypeInfo* pRecord = m_itemRows[row].pRecord;
            if (pItemChecked[row] && pRecord && KeywordTakesGroup(keyword, pRecord->nGroup) &&
                KeywordTypeTakes(*pRecord, nRuneCount))
                return true;
        }
        return false;
    }

    // The limits come from the first record of that name, whichever row of that text is checked:
    // the rows of that text are the rows that resolve to that record.
    const int nRecord = m_pData->FindItemTypeView(strToken);
    const ItemTypeInfo* pRecord = m_pData->GetItemTypeRecord(nRecord);
    if (!pRecord || !NamedTypeTakes(*pRecord, nRuneCount))
        return false;
    for (int row = 0; row < kItemTypeCount; ++row) {
        if (pItemChecked[row] && m_itemRows[row].nRecord == nRecord)
            return true;
    }
    return false;
}

void CRuneDlg::RebuildRunewordList() {
    // With no database (its allocation failed) there is nothing to list.
    if (!m_pData)
        return;
    EnsureItemRowsMapped();
    const CListCtrl& runeList = GetList(IDC_RUNE_LIST);
    const CListCtrl& itemList = GetList(IDC_ITEM_LIST);
    CListCtrl& runewordList = GetList(IDC_RUNEWORD_LIST);

    bool runeChecked[kRuneCount];
    for (int row = 0; row < kRuneCount; ++row)
        runeChecked[row] = runeList.GetCheck(row) == 1;
    bool itemChecked[kItemTypeCount];
    for (int row = 0; row < kItemTypeCount; ++row)
        itemChecked[row] = itemList.GetCheck(row) == 1;

    runewordList.DeleteAllItems();
    int nNextRow = 0;
    for (int i = 0; i < kRunewordCount; ++i) {
        const RunewordInfo* pInfo = m_pData->GetRunewordRecord(i);
        // The first record that is not valid ends the walk.
        if (!pInfo)
            break;

        const int nRuneCount = pInfo->RuneCount();
        bool bHaveAll = true;
        for (int slot = 0; slot < nRuneCount && bHaveAll; ++slot) {
            const int nRune = pInfo->nRune[slot];
            bHaveAll = nRune >= 0 && nRune < kRuneCount && runeChecked[nRune];
        }
        if (!bHaveAll)
            continue;
        const bool bMatch = AnyToken(pInfo->strItems.str(), [&](std::string_view strToken) {
            return TokenPasses(strToken, nRuneCount, itemChecked);
        });
        if (!bMatch)
            continue;

        runewordList.InsertItem(LVIF_TEXT, nNextRow, pInfo->strName, 0, 0, 0, 0);
        runewordList.SetItemText(nNextRow, 1, m_pData->GetRuneOrder(i));
        runewordList.SetItemText(nNextRow, 2, pInfo->strItems);
        ++nNextRow;
    }
    GetDlgItem(IDC_DESCRIPTION)->SetWindowText("");
}
