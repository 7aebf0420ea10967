// Opening the dialog, and the description of the runeword in the row that changed.

#include "RuneDlg.h"

namespace {

// The rune list is shaped in pixels, whatever the dialog's font.
constexpr int kRuneListX = 8;
constexpr int kRuneListY = 8;
constexpr int kRuneListWidth = 152;
constexpr int kRuneListFirstHeight = 176;
constexpr int kRuneListHeight = 192;
constexpr int kRuneColumnWidth = 50;

} // namespace

BOOL CRuneDlg::OnInitDialog() {
    FindControls();
    CDialog::OnInitDialog();

    // One picture serves as both the large and the small icon.
    SendMessage(WM_SETICON, ICON_BIG, static_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, static_cast<LPARAM>(m_hIcon));

    // Rows mapped to an earlier database would point into it.
    m_filter.Clear();
    m_pData = std::make_unique<CRuneData>(kRuneCount, kRunewordCount, kItemTypeCount);
    // A file that cannot be opened has been reported by its loader; set-up goes on regardless.
    const CString strFolder = ".\\";
    m_pData->LoadRuneNames(strFolder + kRuneNamesFile);
    m_pData->LoadRunewords(strFolder + kRunewordsFile);
    m_pData->LoadItemTypes(strFolder + kItemTypesFile);

    CListCtrl& runeList = *m_pRuneList;
    runeList.MoveWindow(kRuneListX, kRuneListY, kRuneListWidth, kRuneListFirstHeight, TRUE);
    runeList.ModifyStyle(0, LVS_NOSCROLL);
    runeList.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES);
    runeList.InsertColumn(0, "Runes", LVCFMT_LEFT);
    runeList.SendMessage(LVM_SETCOLUMNWIDTH, 0, kRuneColumnWidth);
    runeList.MoveWindow(kRuneListX, kRuneListY, kRuneListWidth, kRuneListHeight, TRUE);
    for (int i = 0; i < kRuneCount; ++i)
        runeList.InsertItem(LVIF_TEXT, i, m_pData->GetRuneName(i), 0, 0, 0, 0);

    CListCtrl& runewordList = *m_pRunewordList;
    runewordList.InsertColumn(0, "Runeword", LVCFMT_LEFT);
    runewordList.InsertColumn(1, "Rune Order", LVCFMT_LEFT);
    runewordList.InsertColumn(2, "Allowed Items", LVCFMT_LEFT);
    runewordList.SendMessage(LVM_SETCOLUMNWIDTH, 0, 110);
    runewordList.SendMessage(LVM_SETCOLUMNWIDTH, 1, 120);
    runewordList.SendMessage(LVM_SETCOLUMNWIDTH, 2, 130);
    runewordList.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);

    CListCtrl& itemList = *m_pItemList;
    itemList.InsertColumn(0, "", LVCFMT_LEFT);
    itemList.SendMessage(LVM_SETCOLUMNWIDTH, 0, 120);
    itemList.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES);
    // The list sorts itself, so a row's position says nothing about its item-type index.
    for (int i = 0; i < kItemTypeCount; ++i)
        itemList.InsertItem(LVIF_TEXT, i, m_pData->GetItemTypeName(i), 0, 0, 0, 0);
    MapItemRows();

    m_bRefreshEnabled = 1;
    return TRUE;
}

void CRuneDlg::OnRunewordListChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* pNMLV = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    const CListCtrl& runewordList = *m_pRunewordList;

    // The row names its runeword; a name that leads to no valid record shows nothing. The record
    // is read where it is: a runeword may be as long as its file.
    const RunewordInfo* pInfo = nullptr;
    if (m_pData) {
        const std::string_view strName = runewordList.GetItemTextView(pNMLV->iItem, 0);
        pInfo = m_pData->GetRunewordRecord(m_pData->FindRunewordView(strName));
    }
    m_pDescription->SetWindowText(pInfo ? pInfo->strDescription : CString());
    *pResult = 0;
}
