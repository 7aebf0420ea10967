/*
 * Keeps a system dialog in step with a CDialog and its child windows, in both directions. A change
 * in the layer reaches a Binding, which calls a Follow method or records a ListChanges entry; a
 * user's action arrives through the DialogEvents overrides and becomes a message to the dialog or
 * a call to DialogManager. Both directions name a control by its index in m_controls, with -1 for
 * the dialog itself. List changes gather while a Batch is alive and are shown when the outermost
 * one ends. Row texts and check marks are not sent along: RowText and RowCheck read them from the
 * model on request.
 */
#include "Win32DialogView.h"

#include "Controls.h"
#include "DialogUnits.h"
#include "DisplayText.h"
#include "Resources.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

constexpr UINT kSelectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;

// When a key came, in milliseconds, for type-ahead.
double NowMs() {
    // A steady clock never runs backwards, so the gap between two keys stays right when the system
    // time is changed.
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::u16string Shown(std::string_view bytes) {
    return ToUtf16(ShownText(bytes));
}
std::u16string Shown(const CString& text) {
    return Shown(std::string_view(text.str()));
}

// Pairs the n-th control with the n-th template item, so the children must be in template order;
// the loop ends with the shorter of the two. Without a template the layout comes back empty.
native::DialogLayout LayoutOf(const CDialog& dlg, const std::vector<CWnd*>& controls) {
    native::DialogLayout layout;
    const DialogTemplate* pTemplate = AfxFindDialogTemplate(dlg.GetTemplateID());
    if (!pTemplate)
        return layout;
    // Places, sizes and the font are the template's, in dialog units, so that the system maps
    // them with the real font; texts and styles are what the dialog's set-up left.
    layout.caption = Shown(dlg.GetWindowText());
    layout.dwStyle = dlg.GetStyle();
    layout.dwExStyle = dlg.GetExStyle();
    layout.x = pTemplate->x;
    layout.y = pTemplate->y;
    layout.cx = pTemplate->cx;
    layout.cy = pTemplate->cy;
    // A string_view must not be built from a null pointer, so a missing font face, like a missing
    // accessible name below, becomes empty text.
    layout.fontFace = Shown(std::string_view(pTemplate->pszFontFace ? pTemplate->pszFontFace : ""));
    layout.nPointSize = pTemplate->nPointSize;
    for (size_t i = 0; i < controls.size() && i < pTemplate->items.size(); ++i) {
        const DialogItemTemplate& item = pTemplate->items[i];
        const CWnd& control = *controls[i];
        layout.controls.push_back(
            {Shown(control.GetWindowClass()), control.GetDlgCtrlID(),
             Shown(control.GetWindowText()), control.GetStyle(), control.GetExStyle(), item.x,
             item.y, item.cx, item.cy,
             Shown(std::string_view(item.pszAccessibleName ? item.pszAccessibleName : ""))});
    }
    return layout;
}

} // namespace

// One user action or set-up: the lists show its changes when it is over.
class Win32DialogView::Batch {
public:
    explicit Batch(Win32DialogView& bridge) : m_bridge(bridge) { ++m_bridge.m_nActionDepth; }
    // Batches nest: a handler that runs inside another raises the depth to 2, and only the drop
    // from 1 to 0 shows the changes.
    ~Batch() {
        if (--m_bridge.m_nActionDepth == 0)
            m_bridge.ShowListChanges();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    Win32DialogView& m_bridge;
};

// The observer of one layer window, telling the bridge which control changed.
class Win32DialogView::Binding : public CListCtrlObserver {
public:
    Binding(Win32DialogView& bridge, CWnd& wnd, int nControl)
        : m_bridge(bridge), m_pWnd(&wnd), m_nControl(nControl) {
        wnd.SetObserver(this);
    }
    // Takes the observer off only if it is still this one, so that another observer set on the
    // window since then stays in place.
    ~Binding() override {
        if (m_pWnd && m_pWnd->GetObserver() == this)
            m_pWnd->SetObserver(nullptr);
    }
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    void OnWindowTextChanged(CWnd&) override { m_bridge.FollowText(m_nControl); }
    void OnWindowStyleChanged(CWnd&) override { m_bridge.FollowStyle(m_nControl); }
    void OnWindowMoved(CWnd&) override { m_bridge.FollowPlacement(m_nControl); }
    void OnWindowIconChanged(CWnd&) override {
        if (m_nControl == -1)
            m_bridge.FollowIcon();
    }
    // Both pointers to the window are dropped here, so that neither this object's destructor nor a
    // later Follow call touches a destroyed window.
    void OnWindowDestroying(CWnd&) override {
        m_pWnd = nullptr;
        m_bridge.Forget(m_nControl);
    }
    void OnColumnsChanged(CListCtrl&) override { m_bridge.FollowColumns(m_nControl); }
    void OnRowInserted(CListCtrl&, int) override {
        // Rows after it moved down: the states shown by index moved with them.
        Change([](ListChanges& changes) { changes.bCount = changes.bStates = true; });
    }
    void OnRowsCleared(CListCtrl&) override {
        Change([](ListChanges& changes) { changes.bCount = changes.bStates = true; });
    }
    void OnItemTextChanged(CListCtrl&, int nRow, int) override {
        Change([nRow](ListChanges& changes) { changes.rows.insert(nRow); });
    }
    void OnItemStateChanged(CListCtrl&, int nRow, UINT nOldState, UINT nNewState) override {
        // The exclusive or leaves the bits that differ: going from 0 to LVIS_SELECTED gives true,
        // while a change outside the two bits gives false and only the row is redrawn.
        const bool bSelection = ((nOldState ^ nNewState) & kSelectedAndFocused) != 0;
        Change([=](ListChanges& changes) {
            changes.bStates = changes.bStates || bSelection;
            changes.rows.insert(nRow);
        });
    }

private:
    // Records a change in the control's entry and, outside any Batch, shows it at once. The
    // dialog's own index, -1, has no entry, so nothing is recorded for it.
    template <typename Apply> void Change(Apply apply) {
        if (ListChanges* pChanges = m_bridge.ChangesOf(m_nControl)) {
            apply(*pChanges);
            if (m_bridge.m_nActionDepth == 0)
                m_bridge.ShowListChanges();
        }
    }

    Win32DialogView& m_bridge;
    CWnd* m_pWnd;
    int m_nControl;
};

// m_listChanges and m_moved take their sizes from m_controls, which works because the class
// declares m_controls before them; members are initialised in the order of declaration.
Win32DialogView::Win32DialogView(CDialog& dlg, const native::NativeDialog* pOwner)
    : m_pDialog(&dlg), m_controls(dlg.GetChildren()), m_listChanges(m_controls.size()),
      m_moved(m_controls.size(), false),
      m_pManager(std::make_unique<DialogManager>(dlg, static_cast<DialogHost&>(*this))) {
    // Lives until the constructor's end, so the lists' first rows are sent only after their styles
    // and columns.
    const Batch batch(*this);
    m_pNative = std::make_unique<native::NativeDialog>(LayoutOf(dlg, m_controls), *this, pOwner);
    // The observers are set only once m_pNative exists, because the Follow methods they call use
    // it without a test.
    m_bindings.push_back(std::make_unique<Binding>(*this, dlg, -1));
    for (size_t i = 0; i < m_controls.size(); ++i)
        m_bindings.push_back(std::make_unique<Binding>(*this, *m_controls[i], static_cast<int>(i)));
    FollowIcon();
    // The template places every control in dialog units; a control that set-up moved in
    // pixels is placed where it went.
    const DialogTemplate* pTemplate = AfxFindDialogTemplate(dlg.GetTemplateID());
    for (size_t i = 0; pTemplate && i < m_controls.size() && i < pTemplate->items.size(); ++i) {
        const DialogItemTemplate& item = pTemplate->items[i];
        m_moved[i] =
            m_controls[i]->GetWindowRect() != MapDialogRect(item.x, item.y, item.cx, item.cy);
    }
    for (size_t i = 0; i < m_controls.size(); ++i) {
        const int nControl = static_cast<int>(i);
        if (m_moved[i])
            FollowPlacement(nControl);
        FollowStyle(nControl);
        if (ListAt(nControl)) {
            FollowColumns(nControl);
            // Nothing has changed yet, but marking both makes the Batch send each list's full row
            // count and selection when it ends.
            m_listChanges[i].bCount = m_listChanges[i].bStates = true;
        }
    }
}

Win32DialogView::~Win32DialogView() {
    // The observers go first: the system's dialog says nothing more to the layer once gone.
    m_bindings.clear();
    // Reset by hand because members are destroyed in reverse order: m_pManager would otherwise be
    // gone while the native dialog, which reports its events to this object, still existed.
    m_pNative.reset();
}

// Gives nullptr for an index out of range and for a window that Forget has cleared, so callers
// test the result.
CWnd* Win32DialogView::ControlAt(int nControl) const {
    if (nControl == -1)
        return m_pDialog;
    if (nControl < 0 || nControl >= static_cast<int>(m_controls.size()))
        return nullptr;
    return m_controls[static_cast<size_t>(nControl)];
}

// The cast rests on the window class alone: a control whose class is WC_LISTVIEW has to be a
// CListCtrl.
CListCtrl* Win32DialogView::ListAt(int nControl) const {
    CWnd* pWnd = nControl >= 0 ? ControlAt(nControl) : nullptr;
    return pWnd && pWnd->GetWindowClass() == WC_LISTVIEW ? static_cast<CListCtrl*>(pWnd) : nullptr;
}

// Slots are set to null and not erased, because an index names the same control for the native
// dialog and must not shift. When the dialog goes, its controls count as gone with it.
void Win32DialogView::Forget(int nControl) {
    if (nControl == -1) {
        m_pDialog = nullptr;
        for (CWnd*& pControl : m_controls)
            pControl = nullptr;
    } else if (nControl >= 0 && nControl < static_cast<int>(m_controls.size())) {
        m_controls[static_cast<size_t>(nControl)] = nullptr;
    }
}

void Win32DialogView::FollowText(int nControl) {
    if (const CWnd* pWnd = ControlAt(nControl))
        m_pNative->SetText(nControl, Shown(pWnd->GetWindowText()));
}

void Win32DialogView::FollowStyle(int nControl) {
    const CWnd* pWnd = ControlAt(nControl);
    if (!pWnd)
        return;
    m_pNative->SetEnabled(nControl, (pWnd->GetStyle() & WS_DISABLED) == 0);
    if (const CListCtrl* pList = ListAt(nControl)) {
        const DWORD dwStyle = pList->GetExtendedStyle();
        // Of the extended list styles only these two are passed on.
        m_pNative->SetListStyle(nControl, (dwStyle & LVS_EX_CHECKBOXES) != 0,
                                (dwStyle & LVS_EX_FULLROWSELECT) != 0);
    }
}

void Win32DialogView::FollowPlacement(int nControl) {
    const CWnd* pWnd = nControl >= 0 ? ControlAt(nControl) : nullptr;
    if (!pWnd)
        return;
    // Nothing clears the flag later, so from now on OnScaleChanged places this control in pixels
    // again after each change of scale.
    m_moved[static_cast<size_t>(nControl)] = true;
    const CRect& rect = pWnd->GetWindowRect();
    // PlaceControl takes a width and a height, so a control from left 10 to right 110 is sent with
    // a width of 100.
    m_pNative->PlaceControl(nControl, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top);
}

void Win32DialogView::FollowIcon() {
    if (!m_pDialog)
        return;
    // The large icon is preferred and the small one stands in when there is none. A handle that
    // AfxFindIcon does not know is not passed on.
    const HICON hIcon =
        m_pDialog->GetIcon(TRUE) ? m_pDialog->GetIcon(TRUE) : m_pDialog->GetIcon(FALSE);
    // The layer's icon is the resource id, which is also the icon's id among the
    // executable's own resources.
    if (hIcon && AfxFindIcon(hIcon))
        m_pNative->SetIcon(static_cast<unsigned>(hIcon));
}

void Win32DialogView::FollowColumns(int nControl) {
    const CListCtrl* pList = ListAt(nControl);
    // If storing the user's width in OnColumnResized reports a column change, the call ends here,
    // so the width is not sent back to the list it came from.
    if (!pList || m_bTakingColumnWidth)
        return;
    std::vector<native::ListColumn> columns;
    for (int nColumn = 0; nColumn < pList->GetColumnCount(); ++nColumn) {
        const CListCtrl::Column* pColumn = pList->GetColumn(nColumn);
        // A column that cannot be read still gets an entry with an empty heading, so that
        // positions in the vector stay equal to column numbers.
        columns.push_back({pColumn ? Shown(pColumn->strHeading) : std::u16string(),
                           pList->GetColumnWidth(nColumn)});
    }
    m_pNative->SetColumns(nControl, columns);
}

Win32DialogView::ListChanges* Win32DialogView::ChangesOf(int nControl) {
    if (nControl < 0 || nControl >= static_cast<int>(m_listChanges.size()))
        return nullptr;
    return &m_listChanges[static_cast<size_t>(nControl)];
}

void Win32DialogView::ShowListChanges() {
    for (size_t i = 0; i < m_listChanges.size(); ++i) {
        // Taking the entry out first leaves an empty one behind, so a change recorded while the
        // native list is being updated is not wiped afterwards.
        ListChanges changes = std::exchange(m_listChanges[i], {});
        const int nControl = static_cast<int>(i);
        const CListCtrl* pList = ListAt(nControl);
        if (!pList)
            continue;
        // The count goes before the states, so that the selected indexes name rows the native list
        // already has. When a row is inserted above selected row 2, the list first grows by one
        // and then row 3 is shown as selected.
        if (changes.bCount)
            m_pNative->SetRowCount(nControl, pList->GetItemCount());
        if (changes.bStates)
            FollowAllRowStates(nControl);
        // A new count repaints the whole list anyway.
        if (!changes.bCount) {
            for (int nRow : changes.rows)
                m_pNative->RedrawRow(nControl, nRow);
        }
    }
}

void Win32DialogView::FollowAllRowStates(int nControl) {
    const CListCtrl* pList = ListAt(nControl);
    if (!pList)
        return;
    std::vector<int> selected;
    // The search starts after the row it is given, so -1 begins at row 0 and each hit leads to the
    // next; with rows 1 and 4 selected the vector becomes {1, 4}.
    for (int nRow = pList->GetNextItem(-1, LVNI_SELECTED); nRow >= 0;
         nRow = pList->GetNextItem(nRow, LVNI_SELECTED))
        selected.push_back(nRow);
    m_pNative->ShowSelection(nControl, selected, pList->GetNextItem(-1, LVNI_FOCUSED));
}

void Win32DialogView::OnCommand(int nID) {
    const Batch batch(*this);
    if (!m_pDialog || m_pDialog->IsEnded())
        return;
    // A button of the layer is pressed as the layer presses it, so that it tells its parent.
    for (CWnd* pControl : m_controls) {
        // The cast passes over a control that has the id but is not a button, such as a label.
        if (pControl && pControl->GetDlgCtrlID() == nID && dynamic_cast<CButton*>(pControl)) {
            pControl->SendMessage(BM_CLICK);
            return;
        }
    }
    // An id without a button still reaches the dialog, such as the IDCANCEL that the system's
    // dialog manager sends for Esc even when there is no Cancel button.
    m_pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(nID), BN_CLICKED), 0);
}

void Win32DialogView::OnHelp() {
    const Batch batch(*this);
    if (m_pDialog && !m_pDialog->IsEnded())
        m_pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, BN_CLICKED), 0);
}

void Win32DialogView::OnClose() {
    const Batch batch(*this);
    // Only the layer's dialog is told; the native one stays open until the layer ends the modal
    // loop.
    if (m_pDialog && !m_pDialog->IsEnded())
        m_pDialog->SendMessage(WM_CLOSE);
}

void Win32DialogView::OnPaint() {
    // The program's WM_PAINT handler runs on every paint, as it does on the platform.
    if (m_pDialog)
        m_pDialog->SendMessage(WM_PAINT);
}

void Win32DialogView::OnMinimised(bool bMinimised) {
    if (m_pDialog)
        m_pDialog->SetIconic(bMinimised);
}

void Win32DialogView::OnScaleChanged() {
    // The system has scaled the template's places and the font; the pixels set-up placed and
    // the column widths follow the new DPI.
    for (size_t i = 0; i < m_controls.size(); ++i) {
        if (m_moved[i])
            FollowPlacement(static_cast<int>(i));
        // Called for every control, since FollowColumns returns at once for one that is not a
        // list.
        FollowColumns(static_cast<int>(i));
    }
}

std::u16string Win32DialogView::RowText(int nControl, int nRow, int nColumn) {
    const CListCtrl* pList = ListAt(nControl);
    return pList ? Shown(pList->GetItemTextView(nRow, nColumn)) : std::u16string();
}

// The answer is -1 when the index no longer leads to a list; otherwise it is the model's own check
// state.
int Win32DialogView::RowCheck(int nControl, int nRow) {
    const CListCtrl* pList = ListAt(nControl);
    return pList ? pList->GetCheck(nRow) : -1;
}

int Win32DialogView::IndexOf(const CWnd* pWnd) const {
    const auto it = std::find(m_controls.begin(), m_controls.end(), pWnd);
    // Null is refused explicitly, because forgotten controls leave null slots in m_controls and
    // the search would match one of them.
    return pWnd && it != m_controls.end() ? static_cast<int>(it - m_controls.begin()) : -1;
}

CWnd* Win32DialogView::FocusedControl() const {
    // An index of -1 makes ControlAt return the dialog itself, so having no focused control does
    // not by itself give nullptr.
    return ControlAt(m_pNative ? m_pNative->FocusedControl() : -1);
}

void Win32DialogView::FocusControl(CWnd& control) {
    if (m_pNative)
        m_pNative->FocusControl(IndexOf(&control));
}

ListGeometry Win32DialogView::ViewOf(const CListCtrl& list) const {
    const native::ListView view = m_pNative->ViewOf(IndexOf(&list));
    ListGeometry geometry;
    geometry.nRowsPerPage = view.nRowsPerPage;
    geometry.nTopRow = view.nTopRow;
    geometry.nColumnsPerPage = view.nColumnsPerPage;
    return geometry;
}

void Win32DialogView::PressRow(int nControl, int nRow, bool bOnCheckBox, bool bRightButton) {
    const Batch batch(*this);
    CListCtrl* pList = ListAt(nControl);
    if (!pList || !m_pDialog || m_pDialog->IsEnded())
        return;
    // The right button is tested first, so a right click on a check box counts as RightButton and
    // not as CheckBox.
    m_pManager->OnRowPress(*pList, nRow,
                           bRightButton  ? RowPress::RightButton
                           : bOnCheckBox ? RowPress::CheckBox
                                         : RowPress::Row);
}

bool Win32DialogView::ListKey(int nControl, unsigned nKey, bool bShift, char16_t ch) {
    const Batch batch(*this);
    if (!ListAt(nControl) || !m_pDialog || m_pDialog->IsEnded())
        return false;
    // The keys of a list are the focused control's.
    if (m_pNative->FocusedControl() != nControl)
        m_pNative->FocusControl(nControl);
    DialogKey key;
    key.nKey = nKey;
    key.bShift = bShift;
    key.ch = ch;
    key.timeMs = NowMs();
    // The key does not say which list it came from; the manager can learn that only from the
    // focus, which is why the focus was put right first.
    return m_pManager->OnKey(key);
}

void Win32DialogView::OnColumnResized(int nControl, int nColumn, int nWidth) {
    const Batch batch(*this);
    CListCtrl* pList = ListAt(nControl);
    // A width the model already has ends here, so a resize that merely echoes the layer's own
    // column widths changes nothing.
    if (!pList || nColumn >= pList->GetColumnCount() || pList->GetColumnWidth(nColumn) == nWidth)
        return;
    // Raised only around this one call, so that column changes the layer makes later are still
    // followed.
    m_bTakingColumnWidth = true;
    pList->SetColumnWidth(nColumn, nWidth);
    m_bTakingColumnWidth = false;
}
