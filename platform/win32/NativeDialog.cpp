// The system's side of the bridge: a dialog made from an in-memory template, its virtual lists
// and its modal loop. Nothing here knows the layer; every decision about state is the layer's.

#include "NativeDialog.h"

#include "DialogTemplateBytes.h"
#include "NativeAccessibleNames.h"
#include "NativeFit.h"
#include "NativeListKeys.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

namespace native {

namespace {

constexpr UINT_PTR kListSubclassID = 1;
// Sent by the system when the dialog moved to a monitor of another scale.
constexpr UINT kDpiChanged = 0x02E0; // WM_DPICHANGED
// Posted to the dialog: the system has rescaled it, and the lists' columns follow.
constexpr UINT kRescaleColumns = WM_APP + 1;
constexpr std::u16string_view kListClass = u"SysListView32";

const wchar_t* Wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

} // namespace

struct NativeDialog::Impl {
    DialogEvents& events;
    HWND hDlg = nullptr;
    // Each control's window, in template order; null where the system made none.
    std::vector<HWND> controls;
    std::vector<bool> isList;
    // Each control's name for a screen reader from the template; empty for its own text.
    std::vector<std::u16string> accessibleNames;
    // A list-mode list's column width in pixels, 0 for the control's own: the layer's, and
    // what the list got after fitting its rows.
    std::vector<int> listModeWanted;
    std::vector<int> listModeWidth;
    HICON hIconBig = nullptr;
    HICON hIconSmall = nullptr;
    bool bRunning = false;
    // While the layer's state is being shown, the list's own echo of it is not news.
    bool bShowingState = false;
    // Text handed to a list for one row until it asks for the next.
    std::u16string dispText;

    explicit Impl(DialogEvents& e) : events(e) {}

    [[nodiscard]] int IndexOf(HWND hWnd) const {
        const auto it = std::find(controls.begin(), controls.end(), hWnd);
        return it == controls.end() ? -1 : static_cast<int>(it - controls.begin());
    }
    [[nodiscard]] HWND ControlAt(int nControl) const {
        if (nControl == -1)
            return hDlg;
        if (nControl < 0 || nControl >= static_cast<int>(controls.size()))
            return nullptr;
        return controls[static_cast<size_t>(nControl)];
    }
    [[nodiscard]] HWND ListAt(int nControl) const {
        if (nControl < 0 || nControl >= static_cast<int>(isList.size()) ||
            !isList[static_cast<size_t>(nControl)])
            return nullptr;
        return controls[static_cast<size_t>(nControl)];
    }
    // Design pixels to the dialog's own pixels, by the DPI of its monitor.
    [[nodiscard]] int ToPixels(int nDesign) const {
        return MulDiv(nDesign, DpiOf(hDlg), kDesignDpi);
    }
    [[nodiscard]] int ToDesign(int nPixels) const {
        return MulDiv(nPixels, kDesignDpi, DpiOf(hDlg));
    }
    // A list-mode list that cannot scroll shows all its rows, whatever its look and scale.
    void FitRows(int nControl);

    void CollectControls(const DialogLayout& layout);
    void ReportColumnWidths(HWND hList, int nControl);
    LRESULT OnNotify(const NMHDR& header);
    void AnswerDisplayInfo(NMLVDISPINFOW& info);

    static INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR uIdSubclass, DWORD_PTR dwRefData);
};

void NativeDialog::Impl::CollectControls(const DialogLayout& layout) {
    // The system makes the children in template order, and that is their order as siblings;
    // ids cannot tell them apart, since labels share one.
    HWND hChild = GetWindow(hDlg, GW_CHILD);
    for (const ControlLayout& control : layout.controls) {
        controls.push_back(hChild);
        const bool bList = hChild && control.className == kListClass;
        isList.push_back(bList);
        listModeWanted.push_back(0);
        listModeWidth.push_back(0);
        if (bList) {
            SetWindowSubclass(hChild, ListProc, kListSubclassID, reinterpret_cast<DWORD_PTR>(this));
            // Check box images come from the layer too.
            SendMessageW(hChild, LVM_SETCALLBACKMASK, LVIS_STATEIMAGEMASK, 0);
            // A cut-off text shows whole in a tip while the mouse rests on it.
            ListView_SetExtendedListViewStyleEx(hChild, LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP,
                                                LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP);
        }
        if (hChild)
            hChild = GetWindow(hChild, GW_HWNDNEXT);
    }
}

void NativeDialog::Impl::FitRows(int nControl) {
    const HWND hList = ListAt(nControl);
    if (!hList)
        return;
    const LONG style = GetWindowLongW(hList, GWL_STYLE);
    const auto nIndex = static_cast<size_t>(nControl);
    if ((style & LVS_TYPEMASK) != LVS_LIST || !(style & LVS_NOSCROLL) || !listModeWanted[nIndex])
        return;
    const bool bWasShowing = bShowingState;
    bShowingState = true;
    listModeWidth[nIndex] = FitListModeRows(hList, listModeWanted[nIndex]);
    bShowingState = bWasShowing;
}

void NativeDialog::Impl::AnswerDisplayInfo(NMLVDISPINFOW& info) {
    LVITEMW& item = info.item;
    const int nControl = IndexOf(info.hdr.hwndFrom);
    if (nControl < 0)
        return;
    if (item.mask & LVIF_TEXT) {
        dispText = events.RowText(nControl, item.iItem, item.iSubItem);
        if (item.pszText && item.cchTextMax > 0) {
            const size_t n =
                std::min<size_t>(dispText.size(), static_cast<size_t>(item.cchTextMax) - 1);
            std::copy_n(reinterpret_cast<const wchar_t*>(dispText.data()), n, item.pszText);
            item.pszText[n] = L'\0';
        }
    }
    if ((item.mask & LVIF_STATE) && (item.stateMask & LVIS_STATEIMAGEMASK)) {
        const int nCheck = events.RowCheck(nControl, item.iItem);
        item.state &= ~LVIS_STATEIMAGEMASK;
        if (nCheck >= 0)
            item.state |= INDEXTOSTATEIMAGEMASK(static_cast<UINT>(nCheck) + 1);
    }
}

void NativeDialog::Impl::ReportColumnWidths(HWND hList, int nControl) {
    const HWND hHeader = ListView_GetHeader(hList);
    const int nColumns = hHeader ? Header_GetItemCount(hHeader) : 0;
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
        events.OnColumnResized(nControl, nColumn,
                               ToDesign(ListView_GetColumnWidth(hList, nColumn)));
}

LRESULT NativeDialog::Impl::OnNotify(const NMHDR& header) {
    if (header.code == LVN_GETDISPINFOW)
        AnswerDisplayInfo(*reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header)));
    // The lists' own notifications of their state are echoes: the layer's model tells its
    // dialog itself.
    return 0;
}

INT_PTR CALLBACK NativeDialog::Impl::DialogProc(HWND hDlg, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(hDlg, DWLP_USER, lParam);
        return FALSE; // the focus is placed when the dialog is shown
    }
    auto* self = reinterpret_cast<Impl*>(GetWindowLongPtrW(hDlg, DWLP_USER));
    if (!self)
        return FALSE;
    switch (message) {
    case WM_COMMAND:
        // Buttons, and the dialog manager's IDOK and IDCANCEL; edits and labels say nothing
        // the layer listens to.
        if (HIWORD(wParam) == BN_CLICKED) {
            self->events.OnCommand(LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    case WM_HELP:
        self->events.OnHelp();
        return TRUE;
    case WM_CLOSE:
        self->events.OnClose();
        return TRUE;
    case WM_PAINT:
        self->events.OnPaint();
        return FALSE; // the system paints the dialog
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED)
            self->events.OnMinimised(true);
        else if (wParam == SIZE_RESTORED)
            self->events.OnMinimised(false);
        return FALSE;
    case kDpiChanged:
        // The system rescales the dialog and its font when this returns.
        PostMessageW(hDlg, kRescaleColumns, 0, 0);
        return FALSE;
    case kRescaleColumns:
        self->events.OnScaleChanged();
        return TRUE;
    case WM_NOTIFY:
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT,
                          self->OnNotify(*reinterpret_cast<const NMHDR*>(lParam)));
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CALLBACK NativeDialog::Impl::ListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR, DWORD_PTR dwRefData) {
    auto* self = reinterpret_cast<Impl*>(dwRefData);
    const int nControl = self->IndexOf(hWnd);
    if (nControl < 0)
        return DefSubclassProc(hWnd, message, wParam, lParam);
    // The list shows the layer's rows; what the user does to them goes to the layer, which
    // changes its state and has it shown here.
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: {
        SetFocus(hWnd);
        const ListHit hit = HitTestList(hWnd, lParam);
        const bool bRight = message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK;
        self->events.PressRow(nControl, hit.nRow, hit.bOnCheckBox && !bRight, bRight);
        return 0;
    }
    case WM_LBUTTONUP:
        return 0;
    case WM_KEYDOWN: {
        if (!IsListKey(static_cast<UINT>(wParam)))
            break;
        // With Ctrl the list would move its focus or selection on its own, apart from the
        // model: those chords do nothing.
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
            return 0;
        if (!self->events.ListKey(nControl, static_cast<unsigned>(wParam),
                                  GetKeyState(VK_SHIFT) < 0, 0))
            break;
        ListView_EnsureVisible(hWnd, ListView_GetNextItem(hWnd, -1, LVNI_FOCUSED), FALSE);
        return 0;
    }
    case WM_CHAR:
        // Space was a key of its own.
        if (wParam == L' ')
            return 0;
        if (wParam > L' ' && wParam != 0x7F &&
            self->events.ListKey(nControl, 0, false, static_cast<char16_t>(wParam))) {
            ListView_EnsureVisible(hWnd, ListView_GetNextItem(hWnd, -1, LVNI_FOCUSED), FALSE);
            return 0;
        }
        break;
    case WM_PAINT: {
        // Some list-views measure a list-mode column by its texts on the first paint; the
        // width is the layer's.
        const LRESULT result = DefSubclassProc(hWnd, message, wParam, lParam);
        const int nWidth = self->listModeWidth[static_cast<size_t>(nControl)];
        if (nWidth && ListView_GetColumnWidth(hWnd, 0) != nWidth)
            ListView_SetColumnWidth(hWnd, 0, nWidth);
        return result;
    }
    case WM_NOTIFY: {
        // The header tells its list, whose width a drag or a double click on an edge changed;
        // the new widths are the layer's columns'.
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        const LRESULT result = DefSubclassProc(hWnd, message, wParam, lParam);
        if (header.hwndFrom == ListView_GetHeader(hWnd) && header.code == HDN_ITEMCHANGEDW &&
            !self->bShowingState)
            self->ReportColumnWidths(hWnd, nControl);
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(hWnd, ListProc, kListSubclassID);
        break;
    default:
        break;
    }
    return DefSubclassProc(hWnd, message, wParam, lParam);
}

NativeDialog::NativeDialog(const DialogLayout& layout, DialogEvents& events,
                           const NativeDialog* pOwner)
    : m_pImpl(std::make_unique<Impl>(events)) {
    DialogLayout shown = layout;
    shown.fontFace = ScalableDialogFace(layout.fontFace, layout.nPointSize);
    // The dialog stays hidden until its modal loop runs; the lists are virtual and in the
    // layer's order, which has already sorted them.
    shown.dwStyle &= ~static_cast<std::uint32_t>(WS_VISIBLE);
    for (ControlLayout& control : shown.controls) {
        if (control.className == kListClass) {
            control.dwStyle |= LVS_OWNERDATA;
            control.dwStyle &= ~static_cast<std::uint32_t>(LVS_SORTASCENDING | LVS_SORTDESCENDING);
        }
    }
    const std::vector<std::uint16_t> bytes = BuildDialogTemplate(shown);
    const HWND hOwner = pOwner ? static_cast<HWND>(pOwner->Handle()) : nullptr;
    m_pImpl->hDlg = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), hOwner,
        &Impl::DialogProc, reinterpret_cast<LPARAM>(m_pImpl.get()));
    if (!m_pImpl->hDlg)
        return;
    m_pImpl->CollectControls(layout);
    for (const ControlLayout& control : layout.controls)
        m_pImpl->accessibleNames.push_back(control.accessibleName);
    GiveAccessibleNames(m_pImpl->controls, m_pImpl->accessibleNames, m_pImpl->isList);
}

NativeDialog::~NativeDialog() {
    if (m_pImpl->hDlg) {
        ForgetAccessibleNames(m_pImpl->controls, m_pImpl->accessibleNames);
        SetWindowLongPtrW(m_pImpl->hDlg, DWLP_USER, 0);
        DestroyWindow(m_pImpl->hDlg);
    }
    if (m_pImpl->hIconBig)
        DestroyIcon(m_pImpl->hIconBig);
    if (m_pImpl->hIconSmall)
        DestroyIcon(m_pImpl->hIconSmall);
}

bool NativeDialog::IsValid() const {
    return m_pImpl->hDlg != nullptr;
}

void* NativeDialog::Handle() const {
    return m_pImpl->hDlg;
}

void NativeDialog::SetText(int nControl, const std::u16string& text) {
    if (HWND hWnd = m_pImpl->ControlAt(nControl))
        SetWindowTextW(hWnd, Wide(text));
}

void NativeDialog::SetEnabled(int nControl, bool bEnabled) {
    if (HWND hWnd = m_pImpl->ControlAt(nControl))
        EnableWindow(hWnd, bEnabled ? TRUE : FALSE);
}

void NativeDialog::SetIcon(unsigned nResourceID) {
    Impl& impl = *m_pImpl;
    if (!impl.hDlg || nResourceID == 0)
        return;
    const HINSTANCE hInstance = GetModuleHandleW(nullptr);
    const auto load = [&](int cx, int cy) {
        return static_cast<HICON>(LoadImageW(hInstance, MAKEINTRESOURCEW(nResourceID), IMAGE_ICON,
                                             cx, cy, LR_DEFAULTCOLOR));
    };
    HICON hBig = load(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    HICON hSmall = load(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    SendMessageW(impl.hDlg, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hBig));
    SendMessageW(impl.hDlg, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hSmall));
    if (impl.hIconBig)
        DestroyIcon(impl.hIconBig);
    if (impl.hIconSmall)
        DestroyIcon(impl.hIconSmall);
    impl.hIconBig = hBig;
    impl.hIconSmall = hSmall;
}

void NativeDialog::SetColumns(int nControl, const std::vector<ListColumn>& columns) {
    Impl& impl = *m_pImpl;
    const HWND hList = impl.ListAt(nControl);
    if (!hList)
        return;
    impl.bShowingState = true;
    const HWND hHeader = ListView_GetHeader(hList);
    int nHave = hHeader ? Header_GetItemCount(hHeader) : 0;
    for (int nColumn = 0; nColumn < static_cast<int>(columns.size()); ++nColumn) {
        std::u16string heading = columns[static_cast<size_t>(nColumn)].heading;
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = LVCFMT_LEFT;
        column.cx = impl.ToPixels(columns[static_cast<size_t>(nColumn)].nWidth);
        column.pszText = reinterpret_cast<wchar_t*>(heading.data());
        if (nColumn < nHave) {
            ListView_SetColumn(hList, nColumn, &column);
        } else {
            ListView_InsertColumn(hList, nColumn, &column);
            ++nHave;
        }
    }
    // A list-mode list shows no header: its one width is the width of its columns of rows.
    if ((GetWindowLongW(hList, GWL_STYLE) & LVS_TYPEMASK) == LVS_LIST && !columns.empty()) {
        const auto nIndex = static_cast<size_t>(nControl);
        impl.listModeWanted[nIndex] = impl.listModeWidth[nIndex] =
            impl.ToPixels(columns.front().nWidth);
        ListView_SetColumnWidth(hList, 0, impl.listModeWidth[nIndex]);
        impl.FitRows(nControl);
    }
    impl.bShowingState = false;
}

void NativeDialog::PlaceControl(int nControl, int x, int y, int cx, int cy) {
    Impl& impl = *m_pImpl;
    const HWND hWnd = nControl >= 0 ? impl.ControlAt(nControl) : nullptr;
    if (!hWnd)
        return;
    MoveWindow(hWnd, impl.ToPixels(x), impl.ToPixels(y), impl.ToPixels(cx), impl.ToPixels(cy),
               TRUE);
    impl.FitRows(nControl);
}

void NativeDialog::SetListStyle(int nControl, bool bCheckBoxes, bool bFullRowSelect) {
    if (HWND hList = m_pImpl->ListAt(nControl)) {
        const DWORD dwMask = LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT;
        const DWORD dwStyle =
            (bCheckBoxes ? LVS_EX_CHECKBOXES : 0) | (bFullRowSelect ? LVS_EX_FULLROWSELECT : 0);
        // A list that made its check boxes anew lays out its rows anew.
        if ((ListView_GetExtendedListViewStyle(hList) & dwMask) != dwStyle) {
            ListView_SetExtendedListViewStyleEx(hList, dwMask, dwStyle);
            m_pImpl->FitRows(nControl);
        }
    }
}

void NativeDialog::SetRowCount(int nControl, int nRows) {
    const HWND hList = m_pImpl->ListAt(nControl);
    if (!hList)
        return;
    // The rows were made anew, but with the same count the scroll bars stay as they are, and
    // setting it again would have the list redraw them at once.
    if (ListView_GetItemCount(hList) == nRows) {
        InvalidateRect(hList, nullptr, FALSE);
        return;
    }
    m_pImpl->bShowingState = true;
    ListView_SetItemCountEx(hList, nRows, LVSICF_NOSCROLL);
    m_pImpl->FitRows(nControl);
    m_pImpl->bShowingState = false;
}

void NativeDialog::ShowSelection(int nControl, const std::vector<int>& selected, int nFocused) {
    const HWND hList = m_pImpl->ListAt(nControl);
    if (!hList)
        return;
    m_pImpl->bShowingState = true;
    // Only rows whose state differs are touched: the list repaints each of them itself.
    for (int nRow = ListView_GetNextItem(hList, -1, LVNI_SELECTED); nRow >= 0;
         nRow = ListView_GetNextItem(hList, nRow, LVNI_SELECTED)) {
        if (std::find(selected.begin(), selected.end(), nRow) == selected.end())
            ListView_SetItemState(hList, nRow, 0, LVIS_SELECTED);
    }
    for (int nRow : selected) {
        if (!(ListView_GetItemState(hList, nRow, LVIS_SELECTED) & LVIS_SELECTED))
            ListView_SetItemState(hList, nRow, LVIS_SELECTED, LVIS_SELECTED);
    }
    const int nShownFocus = ListView_GetNextItem(hList, -1, LVNI_FOCUSED);
    if (nShownFocus != nFocused) {
        if (nShownFocus >= 0)
            ListView_SetItemState(hList, nShownFocus, 0, LVIS_FOCUSED);
        if (nFocused >= 0)
            ListView_SetItemState(hList, nFocused, LVIS_FOCUSED, LVIS_FOCUSED);
    }
    m_pImpl->bShowingState = false;
}

void NativeDialog::RedrawRow(int nControl, int nRow) {
    if (HWND hList = m_pImpl->ListAt(nControl))
        ListView_RedrawItems(hList, nRow, nRow);
}

ListView NativeDialog::ViewOf(int nControl) const {
    const HWND hList = m_pImpl->ListAt(nControl);
    return hList ? ViewOfList(hList) : ListView{};
}

int NativeDialog::FocusedControl() const {
    return m_pImpl->IndexOf(GetFocus());
}

void NativeDialog::FocusControl(int nControl) {
    const HWND hControl = m_pImpl->ControlAt(nControl);
    if (hControl && nControl >= 0)
        SendMessageW(m_pImpl->hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hControl), TRUE);
}

void NativeDialog::RunModal(bool bFocusFirstTabStop) {
    Impl& impl = *m_pImpl;
    if (!impl.hDlg)
        return;
    // Centred on the monitor's work area; a dialog larger than that keeps its caption on it.
    RECT frame{};
    GetWindowRect(impl.hDlg, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(impl.hDlg, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const int x =
        work.left + std::max<LONG>(0, (work.right - work.left - (frame.right - frame.left)) / 2);
    const int y =
        work.top + std::max<LONG>(0, (work.bottom - work.top - (frame.bottom - frame.top)) / 2);
    SetWindowPos(impl.hDlg, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    const HWND hOwner = GetWindow(impl.hDlg, GW_OWNER);
    if (hOwner)
        EnableWindow(hOwner, FALSE);
    impl.bRunning = true;
    ShowWindow(impl.hDlg, SW_SHOW);
    SetForegroundWindow(impl.hDlg);
    if (bFocusFirstTabStop) {
        if (HWND hFirst = GetNextDlgTabItem(impl.hDlg, nullptr, FALSE))
            SendMessageW(impl.hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hFirst), TRUE);
    }
    MSG msg{};
    while (impl.bRunning) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // A quit request ends the loop, and stays for whoever runs the next one out.
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!IsDialogMessageW(impl.hDlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    if (hOwner)
        EnableWindow(hOwner, TRUE);
    ShowWindow(impl.hDlg, SW_HIDE);
}

void NativeDialog::EndModal() {
    m_pImpl->bRunning = false;
    // Wakes the loop, which may be waiting for a message.
    if (m_pImpl->hDlg)
        PostMessageW(m_pImpl->hDlg, WM_NULL, 0, 0);
}

} // namespace native
