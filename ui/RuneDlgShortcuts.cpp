// The buttons that check, clear or toggle whole groups of check boxes with one rebuild.

#include "AllowedItems.h"
#include "RuneDlg.h"

using namespace allowed_items;
using selection_shortcuts::Shortcut;

namespace {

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

void CRuneDlg::SetChecks(CListCtrl& list, selection_shortcuts::RowChange change) {
    ForEachRow(change.rows, [&](int row) { list.SetCheck(row, change.bCheck ? TRUE : FALSE); });
}

void CRuneDlg::ApplyToRuneRows(RowMask band, Shortcut action) {
    {
        const RefreshHeldOff hold(m_bRefreshEnabled);
        const RowMask unchecked = RowsInCheckState(*m_pRuneList, kRuneCount, 0);
        SetChecks(*m_pRuneList, selection_shortcuts::Apply(action, band, unchecked));
    }
    RefreshRunewords();
}

void CRuneDlg::ApplyToItemRows(GroupTest isAffected, Shortcut action) {
    {
        const RefreshHeldOff hold(m_bRefreshEnabled);
        EnsureItemRowsMapped();
        // Check-all and clear-all take every row; a group takes the rows whose record is in it.
        const RowMask rows = action == Shortcut::Toggle ? m_filter.ItemRowsInGroup(isAffected)
                                                        : RowSpan(0, kItemTypeCount - 1);
        const RowMask unchecked = RowsInCheckState(*m_pItemList, kItemTypeCount, 0);
        SetChecks(*m_pItemList, selection_shortcuts::Apply(action, rows, unchecked));
    }
    RefreshRunewords();
}

void CRuneDlg::OnAllRunes() {
    ApplyToRuneRows(RowSpan(0, kRuneCount - 1), Shortcut::CheckAll);
}
void CRuneDlg::OnNoRunes() {
    ApplyToRuneRows(RowSpan(0, kRuneCount - 1), Shortcut::ClearAll);
}
void CRuneDlg::OnCommonRunes() {
    ApplyToRuneRows(selection_shortcuts::kCommonBand, Shortcut::Toggle);
}
void CRuneDlg::OnSemiRareRunes() {
    ApplyToRuneRows(selection_shortcuts::kSemiRareBand, Shortcut::Toggle);
}
void CRuneDlg::OnExtremelyRareRunes() {
    ApplyToRuneRows(selection_shortcuts::kExtremelyRareBand, Shortcut::Toggle);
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
