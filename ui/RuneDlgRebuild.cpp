// The rebuild of the runeword list from the checked runes and item types.

#include "RuneDlg.h"

#include <algorithm>
#include <vector>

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
    if (!m_pData) {
        m_filter.Clear();
        return;
    }
    const CListCtrl& itemList = GetList(IDC_ITEM_LIST);
    // A row the list does not have reads as an empty text, as it always did.
    std::vector<CString> texts;
    texts.reserve(kItemTypeCount);
    for (int row = 0; row < kItemTypeCount; ++row)
        texts.push_back(itemList.GetItemText(row, 0));
    m_filter.Map(*m_pData, texts, kRuneCount);
}

void CRuneDlg::EnsureItemRowsMapped() {
    if (!m_filter.IsMapped())
        MapItemRows();
}

RowMask CRuneDlg::RowsInCheckState(int nID, int nRows, BOOL nState) const {
    const CListCtrl& list = GetList(nID);
    // A row the list does not have is in neither state.
    return RowsWhere(std::min(nRows, list.GetItemCount()),
                     [&](int row) { return list.GetCheck(row) == nState; });
}

void CRuneDlg::RebuildRunewordList() {
    // With no database (its allocation failed) there is nothing to list.
    if (!m_pData)
        return;
    EnsureItemRowsMapped();
    const RowMask runesChecked = RowsInCheckState(IDC_RUNE_LIST, kRuneCount, 1);
    const RowMask itemsChecked = RowsInCheckState(IDC_ITEM_LIST, kItemTypeCount, 1);

    CListCtrl& runewordList = GetList(IDC_RUNEWORD_LIST);
    runewordList.DeleteAllItems();
    m_filter.ForEachListed(
        runesChecked, itemsChecked, [&](const CRunewordFilter::Candidate& candidate) {
            const RunewordInfo& info = *candidate.pInfo;
            if (candidate.bRuneOrderKept)
                runewordList.AppendItem(info.strName, candidate.strRuneOrder, info.strItems);
            else
                runewordList.AppendItem(info.strName, m_pData->GetRuneOrder(candidate.nRecord),
                                        info.strItems);
        });
    GetDlgItem(IDC_DESCRIPTION)->SetWindowText(CString());
}
