#pragma once

#include "CDialog.h"
#include "CListCtrl.h"
#include "DataSet.h"
#include "RuneData.h"
#include "RunewordFilter.h"
#include "SelectionShortcuts.h"
#include "resource.h"

#include <memory>

// The main dialog: the rune list, the item-type list, the runeword list they select and the
// description of the runeword in focus, with shortcut buttons for whole groups of check boxes.
class CRuneDlg : public CDialog {
public:
    enum { IDD = IDD_MAIN_DIALOG };

    // The database's capacities, which are also the numbers of rune rows and item-type rows.
    static constexpr int kRuneCount = kRuneCapacity;
    static constexpr int kRunewordCount = kRunewordCapacity;
    static constexpr int kItemTypeCount = kItemTypeCapacity;

    explicit CRuneDlg(CWnd* pParent = nullptr);
    ~CRuneDlg() override;

    [[nodiscard]] bool IsRefreshEnabled() const { return m_bRefreshEnabled != 0; }
    [[nodiscard]] const CRuneData* GetData() const { return m_pData.get(); }

    // Rebuilds the runeword list from the check boxes, unless rebuilding is held off.
    void RefreshRunewords();

    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnRunewordListChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRuneListChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemListChanged(NMHDR* pNMHDR, LRESULT* pResult);

    void OnAllRunes();
    void OnNoRunes();
    void OnCommonRunes();
    void OnSemiRareRunes();
    void OnExtremelyRareRunes();
    void OnAllItems();
    void OnNoItems();
    void OnAllWeapons();
    void OnMeleeWeapons();
    void OnMissileWeapons();
    void OnAllDefence();

    HICON m_hIcon;
    std::unique_ptr<CRuneData> m_pData;
    BYTE m_bRefreshEnabled = 0;

private:
    using GroupTest = bool (*)(int nGroup);
    static_assert(kRuneCount <= kMaskRows && kItemTypeCount <= kMaskRows);

    // Finds the controls once, as the set-up begins: a rebuild reaches them on every click.
    void FindControls();

    // Maps the item rows once: the list sorts itself and its texts never change after the
    // set-up, so a row's record does not either, nor the rows each runeword may be made in.
    // Check states are never kept there.
    void MapItemRows();
    // Maps them now if a set-up cut short never got to it.
    void EnsureItemRowsMapped();
    // The rows of a list whose check box is in that state (1 checked, 0 unchecked).
    [[nodiscard]] static RowMask RowsInCheckState(const CListCtrl& list, int nRows, BOOL nState);

    // The rebuild itself, over check states read afresh from the lists.
    void RebuildRunewordList();

    // The shortcut buttons: one rule applied to a band of rune rows or to a group of item types.
    void ApplyToRuneRows(RowMask band, selection_shortcuts::Shortcut action);
    void ApplyToItemRows(GroupTest isAffected, selection_shortcuts::Shortcut action);
    static void SetChecks(CListCtrl& list, selection_shortcuts::RowChange change);

    CRunewordFilter m_filter;
    // The controls, which live as long as the window's children: a new Create replaces them
    // before it sets them up, and a destroyed control stays an object until then.
    CListCtrl* m_pRuneList = nullptr;
    CListCtrl* m_pItemList = nullptr;
    CListCtrl* m_pRunewordList = nullptr;
    CWnd* m_pDescription = nullptr;
};
