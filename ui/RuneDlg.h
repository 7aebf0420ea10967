#pragma once

#include "CDialog.h"
#include "CListCtrl.h"
#include "DataSet.h"
#include "RuneData.h"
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

    [[nodiscard]] const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    [[nodiscard]] bool IsRefreshEnabled() const { return m_bRefreshEnabled != 0; }
    [[nodiscard]] const CRuneData* GetData() const { return m_pData.get(); }

    // Rebuilds the runeword list from the check boxes, unless rebuilding is held off.
    void RefreshRunewords();

protected:
    static const CMessageMap* GetThisMessageMap();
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

    [[nodiscard]] CListCtrl& GetList(int nID) const;

    // The rebuild itself and its token test.
    void RebuildRunewordList();
    [[nodiscard]] bool TokenPasses(const CString& strToken, int nRuneCount,
                                   const CListCtrl& itemList) const;
    [[nodiscard]] bool ResolveItemType(const CString& strName, ItemTypeInfo& info) const;

    // The shortcut buttons: one rule applied to a band of rune rows or to a group of item types.
    void ApplyToRuneRows(int nFirst, int nLast, Shortcut action);
    void ApplyToItemRows(GroupTest isAffected, Shortcut action);
};
