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
    const CListCtrl& itemList = *m_pItemList;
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

RowMask CRuneDlg::RowsInCheckState(const CListCtrl& list, int nRows, BOOL nState) {
    // A row the list does not have is in neither state. The check box's state is its image,
    // one more than the state.
    const UINT nImage = INDEXTOSTATEIMAGEMASK(static_cast<UINT>(nState) + 1);
    return RowsWhere(std::min(nRows, list.GetItemCount()), [&](int row) {
        return list.GetItemState(row, LVIS_STATEIMAGEMASK) == nImage;
    });
}

void CRuneDlg::RebuildRunewordList() {
    // With no database (its allocation failed) there is nothing to list.
    if (!m_pData)
        return;
    EnsureItemRowsMapped();
    const RowMask runesChecked = RowsInCheckState(*m_pRuneList, kRuneCount, 1);
    const RowMask itemsChecked = RowsInCheckState(*m_pItemList, kItemTypeCount, 1);

    CListCtrl& runewordList = *m_pRunewordList;
    runewordList.DeleteAllItems();
    runewordList.AppendItems([&](auto&& append) {
        m_filter.ForEachListed(
            runesChecked, itemsChecked, [&](const CRunewordFilter::Candidate& candidate) {
                if (candidate.bRuneOrderKept)
                    append(candidate.strName, candidate.strRuneOrder, candidate.strItems);
                else
                    append(candidate.strName, m_pData->GetRuneOrder(candidate.nRecord),
                           candidate.strItems);
            });
    });
    m_pDescription->SetWindowText(CString());
}
