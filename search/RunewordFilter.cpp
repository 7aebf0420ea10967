// The rebuild of the runeword list from the checked runes and item types.

#include "RuneDlg.h"

#include <algorithm>

namespace {

// The keywords an allowed-items text may hold in place of an item-type name, each standing for
// the item types whose group passes its test. Any other token names one item type.
struct Keyword {
    const char* pszToken;
    bool (*passes)(int nGroup);
};

constexpr Keyword kKeywords[] = {
    {"Weapons", [](int nGroup) { return nGroup > 1; }},
    {"Melee Weapons", [](int nGroup) { return nGroup == 2; }},
    {"Missile Weapons", [](int nGroup) { return nGroup == 3; }},
};

const Keyword* FindKeyword(const CString& strToken) {
    const auto* it =
        std::find_if(std::begin(kKeywords), std::end(kKeywords),
                     [&](const Keyword& keyword) { return strToken == keyword.pszToken; });
    return it == std::end(kKeywords) ? nullptr : it;
}

// Calls examine for every '/'-separated token, empty ones included; nothing is trimmed.
template <typename Examine> void ForEachToken(const CString& strItems, Examine&& examine) {
    int nStart = 0;
    for (;;) {
        const int nSlash = strItems.Find('/', nStart);
        if (nSlash < 0) {
            examine(strItems.Mid(nStart));
            return;
        }
        examine(strItems.Mid(nStart, nSlash - nStart));
        nStart = nSlash + 1;
    }
}

} // namespace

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

bool CRuneDlg::ResolveItemType(const CString& strName, ItemTypeInfo& info) const {
    return m_pData->GetItemType(m_pData->FindItemType(strName), &info) != FALSE;
}

bool CRuneDlg::TokenPasses(const CString& strToken, int nRuneCount,
                           const CListCtrl& itemList) const {
    if (const Keyword* pKeyword = FindKeyword(strToken)) {
        for (int row = 0; row < kItemTypeCount; ++row) {
            ItemTypeInfo info;
            if (ResolveItemType(itemList.GetItemText(row, 0), info) &&
                pKeyword->passes(info.nGroup) && itemList.GetCheck(row) == 1 &&
                info.nMaxRunes >= nRuneCount)
                return true;
        }
        return false;
    }

    // The limits come from the first record of that name, whichever row of that text is checked.
    ItemTypeInfo info;
    if (!ResolveItemType(strToken, info))
        return false;
    for (int row = 0; row < kItemTypeCount; ++row) {
        if (itemList.GetItemText(row, 0) == strToken && itemList.GetCheck(row) == 1 &&
            (info.nMaxRunes >= nRuneCount || info.nGroup == 1))
            return true;
    }
    return false;
}

void CRuneDlg::RebuildRunewordList() {
    // With no database (its allocation failed) there is nothing to list.
    if (!m_pData)
        return;
    const CListCtrl& runeList = GetList(IDC_RUNE_LIST);
    const CListCtrl& itemList = GetList(IDC_ITEM_LIST);
    CListCtrl& runewordList = GetList(IDC_RUNEWORD_LIST);

    int checkedRunes[kRuneCount];
    std::fill(std::begin(checkedRunes), std::end(checkedRunes), -1);
    int nChecked = 0;
    for (int row = 0; row < kRuneCount; ++row) {
        if (runeList.GetCheck(row) == 1)
            checkedRunes[nChecked++] = row;
    }

    runewordList.DeleteAllItems();
    int nNextRow = 0;
    for (int i = 0; i < kRunewordCount; ++i) {
        RunewordInfo info;
        m_pData->GetRuneword(i, &info);
        // The first record that is not valid ends the walk.
        if (info.strName.IsEmpty())
            break;

        int nRuneCount = 0;
        while (nRuneCount < RunewordInfo::kMaxRunes && info.nRune[nRuneCount] != -1)
            ++nRuneCount;
        int nMissing = 0;
        for (int slot = 0; slot < nRuneCount; ++slot) {
            if (std::find(std::begin(checkedRunes), std::end(checkedRunes), info.nRune[slot]) ==
                std::end(checkedRunes))
                ++nMissing;
        }

        bool bMatch = false;
        ForEachToken(info.strItems, [&](const CString& strToken) {
            if (TokenPasses(strToken, nRuneCount, itemList))
                bMatch = true;
        });

        if (nMissing == 0 && bMatch) {
            runewordList.InsertItem(LVIF_TEXT, nNextRow, info.strName, 0, 0, 0, 0);
            runewordList.SetItemText(nNextRow, 1, m_pData->GetRuneOrder(i));
            runewordList.SetItemText(nNextRow, 2, info.strItems);
            ++nNextRow;
        }
    }
    GetDlgItem(IDC_DESCRIPTION)->SetWindowText("");
}
