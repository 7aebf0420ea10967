#pragma once

#include "CDialog.h"
#include "CListCtrl.h"
#include "DialogManager.h"
#include "NativeDialog.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

// One dialog of the layer shown as a system dialog: it builds the system's dialog from the
// dialog's template and its controls' state, follows every change of the layer's windows, and
// turns what the user does into the layer's own calls. The list-view models stay the one
// source of the rows, their texts and their check boxes. The system's dialog manager takes the
// dialog's keys itself; the lists' keys and presses go to the layer's rules.
class Win32DialogView : public native::DialogEvents, private DialogHost {
public:
    Win32DialogView(CDialog& dlg, const native::NativeDialog* pOwner);
    ~Win32DialogView() override;
    Win32DialogView(const Win32DialogView&) = delete;
    Win32DialogView& operator=(const Win32DialogView&) = delete;

    [[nodiscard]] CDialog* Dialog() const { return m_pDialog; }
    [[nodiscard]] native::NativeDialog& Native() { return *m_pNative; }
    [[nodiscard]] const native::NativeDialog& Native() const { return *m_pNative; }

    // The system's side of DialogEvents.
    void OnCommand(int nID) override;
    void OnHelp() override;
    void OnClose() override;
    void OnPaint() override;
    void OnMinimised(bool bMinimised) override;
    void OnScaleChanged() override;
    std::u16string RowText(int nControl, int nRow, int nColumn) override;
    int RowCheck(int nControl, int nRow) override;
    void PressRow(int nControl, int nRow, bool bOnCheckBox, bool bRightButton) override;
    bool ListKey(int nControl, unsigned nKey, bool bShift, char16_t ch) override;
    void OnColumnResized(int nControl, int nColumn, int nWidth) override;

private:
    class Binding;
    friend class Binding;
    class Batch;

    // What a list's model changed since the system's list last showed it.
    struct ListChanges {
        bool bCount = false;
        bool bStates = false;
        std::set<int> rows;
    };

    // What the layer's windows say, control by control (-1: the dialog).
    void FollowText(int nControl);
    void FollowStyle(int nControl);
    void FollowIcon();
    void FollowColumns(int nControl);
    // A control the layer moved from its template place, in design pixels.
    void FollowPlacement(int nControl);
    void FollowAllRowStates(int nControl);
    void Forget(int nControl);
    // Shows what the lists' models changed: at once outside the user's actions, and once at
    // the end of each action, so that a rebuild of many rows is shown in one go.
    void ShowListChanges();
    [[nodiscard]] ListChanges* ChangesOf(int nControl);

    [[nodiscard]] CWnd* ControlAt(int nControl) const;
    [[nodiscard]] CListCtrl* ListAt(int nControl) const;
    [[nodiscard]] int IndexOf(const CWnd* pWnd) const;

    // What the layer's rules ask of the system's dialog.
    [[nodiscard]] CWnd* FocusedControl() const override;
    void FocusControl(CWnd& control) override;
    [[nodiscard]] ListGeometry ViewOf(const CListCtrl& list) const override;

    CDialog* m_pDialog;
    std::vector<CWnd*> m_controls;
    std::vector<std::unique_ptr<Binding>> m_bindings;
    std::unique_ptr<native::NativeDialog> m_pNative;
    // A column width the user set is going into the model, which need not tell the list.
    bool m_bTakingColumnWidth = false;
    std::vector<ListChanges> m_listChanges;
    // The controls that the layer has moved from their template places.
    std::vector<bool> m_moved;
    // How many of the user's actions are being handled, one inside another.
    int m_nActionDepth = 0;
    std::unique_ptr<DialogManager> m_pManager;
};
