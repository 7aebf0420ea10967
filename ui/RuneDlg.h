#pragma once

#include "CDialog.h"
#include "CListCtrl.h"
#include "DataSet.h"
#include "RuneData.h"
#include "resource.h"

#include <memory>
#include <string_view>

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
    enum class Shortcut { CheckAll, ClearAll, Toggle };
    using GroupTest = bool (*)(int nGroup);

    // What an item row stands for: the first valid record of its text's name, if any.
    struct ItemRow {
        int nRecord = CRuneData::kNotFound;
        const ItemTypeInfo* pRecord = nullptr;
    };

    [[nodiscard]] CListCtrl& GetList(int nID) const;

    // Resolves every item row once: the list sorts itself and its texts never change after the
    // set-up, so a row's record does not either. Check states are never kept here.
    void MapItemRows();
    // Maps them now if a set-up cut short never got to it.
    void EnsureItemRowsMapped();

    // The rebuild itself and its token test, over check states read afresh from the lists.
    void RebuildRunewordList();
    [[nodiscard]] bool TokenPasses(std::string_view strToken, int nRuneCount,
                                   const bool* pItemChecked) const;

    // The shortcut buttons: one rule applied to a band of rune rows or to a group of item types.
    void ApplyToRuneRows(int nFirst, int nLast, Shortcut action);
    void ApplyToItemRows(GroupTest isAffected, Shortcut action);

    ItemRow m_itemRows[kItemTypeCount];
    bool m_bItemRowsMapped = false;
};
