// The buttons that check, clear or toggle whole groups of check boxes with one rebuild.

#include "AllowedItems.h"
#include "RuneDlg.h"

using namespace allowed_items;

namespace {

// The rune rows fall into three bands of 11 by row number alone.
constexpr int kCommonFirst = 0;
constexpr int kSemiRareFirst = 11;
constexpr int kExtremelyRareFirst = 22;
constexpr int kBandSize = 11;

bool AnyGroup(int /*nGroup*/) {
    return true;
}

// Holds rebuilding off while a shortcut sets many check boxes, each of which notifies at once,
// and turns it back on however the shortcut ends: a throw from inside (memory gone) must not
// leave the dialog never rebuilding again.
class RefreshHeldOff {
public:
    explicit RefreshHeldOff(BYTE& bRefreshEnabled) : m_bRefreshEnabled(bRefreshEnabled) {
        m_bRefreshEnabled = 0;
    }
    ~RefreshHeldOff() { m_bRefreshEnabled = 1; }
    RefreshHeldOff(const RefreshHeldOff&) = delete;
    RefreshHeldOff& operator=(const RefreshHeldOff&) = delete;

private:
    BYTE& m_bRefreshEnabled;
};

} // namespace

void CRuneDlg::ApplyToRuneRows(int nFirst, int nLast, Shortcut action) {
    {
        const RefreshHeldOff hold(m_bRefreshEnabled);
        CListCtrl& list = GetList(IDC_RUNE_LIST);
        BOOL bCheck = action == Shortcut::CheckAll;
        if (action == Shortcut::Toggle) {
            // Check the band unless every row of it is checked already.
            bCheck = FALSE;
            for (int row = nFirst; row <= nLast && !bCheck; ++row)
                bCheck = list.GetCheck(row) == 0;
        }
        for (int row = nFirst; row <= nLast; ++row)
            list.SetCheck(row, bCheck);
    }
    RefreshRunewords();
}

void CRuneDlg::ApplyToItemRows(GroupTest isAffected, Shortcut action) {
    {
        const RefreshHeldOff hold(m_bRefreshEnabled);
        EnsureItemRowsMapped();
        CListCtrl& list = GetList(IDC_ITEM_LIST);
        // Check-all and clear-all take every row; a group takes the rows whose record is in it.
        auto affected = [&](int row) {
            if (action != Shortcut::Toggle)
                return true;
            const ItemTypeInfo* pRecord = m_itemRows[row].pRecord;
            return pRecord && isAffected(pRecord->nGroup);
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
    }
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
    ApplyToItemRows(IsWeaponGroup, Shortcut::Toggle);
}
void CRuneDlg::OnMeleeWeapons() {
    ApplyToItemRows(IsMeleeGroup, Shortcut::Toggle);
}
void CRuneDlg::OnMissileWeapons() {
    ApplyToItemRows(IsMissileGroup, Shortcut::Toggle);
}
void CRuneDlg::OnAllDefence() {
    ApplyToItemRows(IsDefenceGroup, Shortcut::Toggle);
}
