// The buttons that check, clear or toggle whole groups of check boxes with one rebuild.

#include "RuneDlg.h"

namespace {

// The rune rows fall into three bands of 11 by row number alone.
constexpr int kCommonFirst = 0;
constexpr int kSemiRareFirst = 11;
constexpr int kExtremelyRareFirst = 22;
constexpr int kBandSize = 11;

bool AnyGroup(int) {
    return true;
}
bool IsWeapon(int nGroup) {
    return nGroup > 1;
}
bool IsMelee(int nGroup) {
    return nGroup == 2;
}
bool IsMissile(int nGroup) {
    return nGroup == 3;
}
bool IsDefence(int nGroup) {
    return nGroup == 1;
}

} // namespace

void CRuneDlg::ApplyToRuneRows(int nFirst, int nLast, Shortcut action) {
    m_bRefreshEnabled = 0;
    CListCtrl& list = GetList(IDC_RUNE_LIST);
    BOOL bCheck = action == Shortcut::CheckAll;
    if (action == Shortcut::Toggle) {
        // Check the band unless every row of it is checked already.
        bCheck = FALSE;
        for (int row = nFirst; row <= nLast && !bCheck; ++row)
            bCheck = list.GetCheck(row) == 0;
    }
    // NOTE: each SetCheck notifies at once; the cleared flag turns those into no-ops.
    for (int row = nFirst; row <= nLast; ++row)
        list.SetCheck(row, bCheck);
    m_bRefreshEnabled = 1;
    RefreshRunewords();
}

void CRuneDlg::ApplyToItemRows(GroupTest isAffected, Shortcut action) {
    m_bRefreshEnabled = 0;
    CListCtrl& list = GetList(IDC_ITEM_LIST);
    // Check-all and clear-all take every row; a group takes the rows whose record is in it.
    auto affected = [&](int row) {
        if (action != Shortcut::Toggle)
            return true;
        ItemTypeInfo info;
        return m_pData && ResolveItemType(list.GetItemText(row, 0), info) &&
               isAffected(info.nGroup);
    };
    BOOL bCheck = action == Shortcut::CheckAll;
    if (action == Shortcut::Toggle) {
        bCheck = FALSE;
        for (int row = 0; row < kItemTypeCount && !bCheck; ++row)
            bCheck = affected(row) && list.GetCheck(row) == 0;
    }
    for (int row = 0; row < kItemTypeCount; ++row) {
        if (affected(row))
            list.SetCheck(row, bCheck);
    }
    m_bRefreshEnabled = 1;
    RefreshRunewords();
}

void CRuneDlg::OnAllRunes() {
    ApplyToRuneRows(0, kRuneCount - 1, Shortcut::CheckAll);
}
void CRuneDlg::OnNoRunes() {
    ApplyToRuneRows(0, kRuneCount - 1, Shortcut::ClearAll);
}
void CRuneDlg::OnCommonRunes() {
    ApplyToRuneRows(kCommonFirst, kCommonFirst + kBandSize - 1, Shortcut::Toggle);
}
void CRuneDlg::OnSemiRareRunes() {
    ApplyToRuneRows(kSemiRareFirst, kSemiRareFirst + kBandSize - 1, Shortcut::Toggle);
}
void CRuneDlg::OnExtremelyRareRunes() {
    ApplyToRuneRows(kExtremelyRareFirst, kExtremelyRareFirst + kBandSize - 1, Shortcut::Toggle);
}

void CRuneDlg::OnAllItems() {
    ApplyToItemRows(AnyGroup, Shortcut::CheckAll);
}
void CRuneDlg::OnNoItems() {
    ApplyToItemRows(AnyGroup, Shortcut::ClearAll);
}
void CRuneDlg::OnAllWeapons() {
    ApplyToItemRows(IsWeapon, Shortcut::Toggle);
}
void CRuneDlg::OnMeleeWeapons() {
    ApplyToItemRows(IsMelee, Shortcut::Toggle);
}
void CRuneDlg::OnMissileWeapons() {
    ApplyToItemRows(IsMissile, Shortcut::Toggle);
}
void CRuneDlg::OnAllDefence() {
    ApplyToItemRows(IsDefence, Shortcut::Toggle);
}
