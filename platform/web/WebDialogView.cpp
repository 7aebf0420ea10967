#include "WebDialogView.h"

#include "CDialog.h"
#include "CListCtrl.h"
#include "Controls.h"
#include "DialogManager.h"
#include "DialogUnits.h"
#include "DisplayText.h"
#include "KeptRows.h"
#include "Resources.h"
#include "SpareRows.h"
#include "WebKeys.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A list row's height in design pixels: the font's height and a little room.
constexpr int kDesignRowHeight = 17;

std::string Shown(std::string_view bytes, TextLines lines = TextLines::Single) {
    return ShownUtf8(bytes, lines);
}
std::string Shown(const CString& text, TextLines lines = TextLines::Single) {
    return Shown(std::string_view(text.str()), lines);
}

// A caption without its marker, and where the marked letter stands in what is shown.
std::string ShownCaption(const CString& caption, int& nMnemonicAt) {
    nMnemonicAt = -1;
    const std::string_view bytes = caption.str();
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] != '&')
            continue;
        if (bytes[i + 1] == '&') {
            ++i;
            continue;
        }
        // Characters shown before the marked one.
        const std::string before = WithoutMnemonic(std::string_view(bytes).substr(0, i));
        nMnemonicAt = static_cast<int>(DecodeDisplayText(before).size());
        break;
    }
    return Shown(CString(WithoutMnemonic(bytes)));
}

PageSurface::Kind KindOf(const CWnd& wnd) {
    const CString& strClass = wnd.GetWindowClass();
    if (strClass == WC_BUTTON)
        return PageSurface::Kind::Button;
    if (strClass == WC_STATIC)
        return PageSurface::Kind::Label;
    if (strClass == WC_EDIT)
        return PageSurface::Kind::TextBox;
    if (strClass == WC_LISTVIEW)
        return PageSurface::Kind::List;
    return PageSurface::Kind::Other;
}

} // namespace

// Follows one control's window and draws each change of it.
class WebDialogView::ControlBinding : public CListCtrlObserver {
public:
    ControlBinding(WebDialogView& view, CWnd& wnd, int nHandle)
        : m_view(view), m_wnd(wnd), m_nHandle(nHandle) {}

    void OnWindowTextChanged(CWnd&) override { DrawText(); }
    void OnWindowStyleChanged(CWnd&) override {
        const DWORD dwStyle = m_wnd.GetStyle();
        m_view.m_surface.SetControlState(m_nHandle, (dwStyle & WS_DISABLED) != 0,
                                         (dwStyle & WS_VISIBLE) == 0);
    }
    void OnWindowDestroying(CWnd&) override { m_bGone = true; }
    void OnWindowMoved(CWnd&) override {
        int nLeft = 0, nTop = 0, nWidth = 0, nHeight = 0;
        m_view.Place(m_wnd.GetWindowRect(), nLeft, nTop, nWidth, nHeight);
        m_view.m_surface.MoveControl(m_nHandle, nLeft, nTop, nWidth, nHeight);
    }

    void OnColumnsChanged(CListCtrl& list) override { DrawColumns(list); }
    // A list emptied is nearly always filled again at once, mostly with the rows it had: it is
    // drawn when the event is over, as the difference between what the page shows and the list.
    void OnRowsCleared(CListCtrl&) override { m_bRefilling = true; }
    void OnRowInserted(CListCtrl& list, int nRow) override {
        if (!m_bRefilling)
            InsertDrawn(list, nRow);
    }
    void OnItemTextChanged(CListCtrl& list, int nRow, int nColumn) override {
        if (m_bRefilling || !IsDrawn(nRow))
            return;
        m_view.m_surface.SetCellText(m_nHandle, nRow, nColumn,
                                     Shown(list.GetItemTextView(nRow, nColumn)));
        if (static_cast<size_t>(nColumn) < m_drawn.nColumns)
            m_drawn.texts[static_cast<size_t>(nRow) * m_drawn.nColumns +
                          static_cast<size_t>(nColumn)] = list.GetItemTextShared(nRow, nColumn);
        m_drawn.hashes.clear();
    }
    void OnItemStateChanged(CListCtrl& list, int nRow, UINT, UINT) override {
        if (!m_bRefilling && IsDrawn(nRow))
            DrawState(nRow, StateOf(list, nRow));
    }

    // The list filled again during the event, drawn in one go: the rows that stay as they are,
    // those gone taken away, the new ones put in their places.
    void FinishRefill() {
        if (!m_bRefilling || m_bGone)
            return;
        m_bRefilling = false;
        // Only a list is told that its rows were cleared.
        DrawRows(static_cast<const CListCtrl&>(m_wnd));
    }

    void DrawText() {
        int nMnemonicAt = -1;
        std::string text;
        switch (KindOf(m_wnd)) {
        case PageSurface::Kind::Button:
        case PageSurface::Kind::Label:
            text = ShownCaption(m_wnd.GetWindowText(), nMnemonicAt);
            break;
        case PageSurface::Kind::TextBox:
            text =
                Shown(m_wnd.GetWindowText(),
                      (m_wnd.GetStyle() & ES_MULTILINE) ? TextLines::Multiline : TextLines::Single);
            break;
        default:
            // A list's window text is no part of what it shows.
            return;
        }
        m_view.m_surface.SetControlText(m_nHandle, text, nMnemonicAt);
    }

    void DrawColumns(const CListCtrl& list) {
        // The page makes its rows with the new columns from now on, and drops those kept aside.
        m_spares.Clear();
        std::vector<PageSurface::Column> columns;
        for (int i = 0; i < list.GetColumnCount(); ++i) {
            const CListCtrl::Column* pColumn = list.GetColumn(i);
            columns.push_back({Shown(pColumn->strHeading), m_view.ToPixelsX(pColumn->nWidth)});
        }
        m_view.m_surface.SetColumns(m_nHandle, columns);
    }

    // Everything the list holds already: it was filled before the view existed.
    void DrawWholeList(const CListCtrl& list) {
        DrawColumns(list);
        DrawRows(list);
    }

    [[nodiscard]] bool IsGone() const { return m_bGone; }

private:
    // What a row shows besides its texts.
    struct RowState {
        int nChecked = -1; // -1: no check box
        bool bSelected = false;
        bool bFocused = false;

        friend bool operator==(const RowState&, const RowState&) = default;
    };

    [[nodiscard]] static RowState StateOf(const CListCtrl& list, int nRow) {
        const UINT nState = list.GetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED);
        return {list.GetCheck(nRow), (nState & LVIS_SELECTED) != 0, (nState & LVIS_FOCUSED) != 0};
    }

    // The list's rows as the page is to show them: copies of its texts, which share a long
    // one's bytes, and the rows' states. Apart from DrawRows, with nothing to destroy: on the
    // page each call made where something would be destroyed should it throw goes through a
    // trampoline of the script, and this makes a few for every row of a list filled again.
    [[gnu::noinline]] static void ReadRows(const CListCtrl& list, RowTexts& texts,
                                           std::vector<RowState>& states) {
        const auto nRows = static_cast<size_t>(list.GetItemCount());
        texts.nColumns = static_cast<size_t>(std::max(1, list.GetColumnCount()));
        texts.texts = std::vector<CString>(nRows * texts.nColumns);
        states = std::vector<RowState>(nRows);
        CString* pText = texts.texts.data();
        for (size_t i = 0; i < nRows; ++i) {
            const int nRow = static_cast<int>(i);
            for (size_t nColumn = 0; nColumn < texts.nColumns; ++nColumn)
                *pText++ = list.GetItemTextShared(nRow, static_cast<int>(nColumn));
            states[i] = StateOf(list, nRow);
        }
    }

    // The new rows' texts as they are shown, in the rows' order, but for rows kept aside.
    [[gnu::noinline]] static void AddNewTexts(const CListCtrl& list, PageSurface::Refill& refill) {
        for (size_t i = 0; i < refill.rows.size(); ++i) {
            if (refill.rows[i].nKept >= 0 || refill.rows[i].nSpare >= 0)
                continue;
            for (int nColumn = 0; nColumn < refill.nColumns; ++nColumn) {
                const std::string_view text = list.GetItemTextView(static_cast<int>(i), nColumn);
                if (ShowsAsItsBytes(text))
                    refill.AddText(text);
                else
                    refill.AddText(Shown(text));
            }
        }
    }

    // The page made to show the list's rows, what it shows already kept where it can stay.
    void DrawRows(const CListCtrl& list) {
        RowTexts fresh;
        std::vector<RowState> states;
        ReadRows(list, fresh, states);
        const std::vector<int> kept = KeptRows(m_drawn, fresh);
        PageSurface::Refill refill;
        refill.nOldRows = static_cast<int>(m_drawn.Rows());
        refill.nColumns = static_cast<int>(fresh.nColumns);
        refill.rows.resize(states.size());
        for (size_t i = 0; i < states.size(); ++i) {
            PageSurface::Refill::Row& row = refill.rows[i];
            const RowState& now = states[i];
            row.nKept = kept[i];
            row.nChecked = now.nChecked;
            row.bSelected = now.bSelected;
            row.bFocused = now.bFocused;
            // A new row is drawn without a check box, unselected and without the focus.
            row.bStateChanged =
                now != (row.nKept >= 0 ? m_states[static_cast<size_t>(row.nKept)] : RowState{});
        }
        if (m_view.m_surface.KeepsSpareRows())
            UseSpares(fresh, kept, refill);
        AddNewTexts(list, refill);
        m_drawn = std::move(fresh);
        m_states = std::move(states);
        m_view.m_surface.RefillRows(m_nHandle, refill);
    }

    // The rows that go kept aside, when some stay (a list built anew is emptied in one go), and
    // the new rows that are rows kept aside. Those going are kept first, so that a row that
    // moves is the same row. With nothing of its own to destroy: on the page a call made where
    // something would be destroyed should it throw goes through a trampoline of the script.
    [[gnu::noinline]] void UseSpares(const RowTexts& fresh, const std::vector<int>& kept,
                                     PageSurface::Refill& refill) {
        const size_t nOld = m_drawn.Rows();
        const size_t nColumns = m_drawn.nColumns;
        // Until the rows going are kept, kStays marks those that stay.
        constexpr int kStays = -2;
        refill.keptAside.assign(nOld, -1);
        bool bAnyStays = false;
        for (const int nKept : kept) {
            if (nKept >= 0) {
                refill.keptAside[static_cast<size_t>(nKept)] = kStays;
                bAnyStays = true;
            }
        }
        const bool bHashed = m_drawn.hashes.size() == nOld;
        for (size_t j = 0; j < nOld; ++j) {
            int& nPlace = refill.keptAside[j];
            if (nPlace == kStays) {
                nPlace = -1;
            } else if (bAnyStays) {
                const CString* pTexts = m_drawn.texts.data() + j * nColumns;
                nPlace = m_spares.Keep(pTexts, nColumns,
                                       bHashed ? m_drawn.hashes[j] : RowHash(pTexts, nColumns));
            }
        }
        for (size_t i = 0; i < refill.rows.size(); ++i) {
            if (kept[i] < 0)
                refill.rows[i].nSpare = m_spares.Take(fresh.texts.data() + i * fresh.nColumns,
                                                      fresh.nColumns, fresh.hashes[i]);
        }
    }

    [[nodiscard]] bool IsDrawn(int nRow) const {
        return nRow >= 0 && static_cast<size_t>(nRow) < m_states.size();
    }

    // The list's row nRow drawn as a new row at the same place on the page.
    void InsertDrawn(const CListCtrl& list, int nRow) {
        if (nRow < 0 || static_cast<size_t>(nRow) > m_states.size())
            return;
        m_view.m_surface.InsertRow(m_nHandle, nRow);
        // A new row's cells are empty already: the first is drawn, the others when not empty.
        for (int nColumn = 0; nColumn < std::max(1, list.GetColumnCount()); ++nColumn) {
            const std::string_view text = list.GetItemTextView(nRow, nColumn);
            if (nColumn == 0 || !text.empty())
                m_view.m_surface.SetCellText(m_nHandle, nRow, nColumn, Shown(text));
        }
        // The row's texts as the page now shows them, in the columns the page's rows have.
        // Added at the end and turned into place: rows are seldom drawn one at a time.
        const auto nFirst =
            static_cast<std::ptrdiff_t>(static_cast<size_t>(nRow) * m_drawn.nColumns);
        for (size_t nColumn = 0; nColumn < m_drawn.nColumns; ++nColumn)
            m_drawn.texts.push_back(list.GetItemTextShared(nRow, static_cast<int>(nColumn)));
        std::rotate(m_drawn.texts.begin() + nFirst,
                    m_drawn.texts.end() - static_cast<std::ptrdiff_t>(m_drawn.nColumns),
                    m_drawn.texts.end());
        m_drawn.hashes.clear();
        // A new row is drawn without a check box, unselected and without the focus.
        m_states.push_back(RowState{});
        std::rotate(m_states.begin() + nRow, m_states.end() - 1, m_states.end());
        DrawState(nRow, StateOf(list, nRow));
    }

    // The row's check box, selection and focus as the list has them, drawn where they differ.
    void DrawState(int nRow, const RowState& row) {
        RowState& drawn = m_states[static_cast<size_t>(nRow)];
        if (drawn == row)
            return;
        drawn = row;
        m_view.m_surface.SetRowState(m_nHandle, nRow, row.nChecked, row.bSelected, row.bFocused);
    }

    WebDialogView& m_view;
    CWnd& m_wnd;
    int m_nHandle;
    bool m_bGone = false;
    // What the page shows of a list, row by row, and whether the list was emptied during this
    // event and not drawn since.
    RowTexts m_drawn;
    std::vector<RowState> m_states;
    bool m_bRefilling = false;
    // The rows the page keeps aside, by their texts.
    SpareRows m_spares;
};

WebDialogView::WebDialogView(CDialog& dlg, PageSurface& surface)
    : m_pDlg(&dlg), m_surface(surface), m_manager(dlg, *this) {
    const DialogTemplate* pTemplate = AfxFindDialogTemplate(dlg.GetTemplateID());
    const std::string face = pTemplate && pTemplate->pszFontFace ? pTemplate->pszFontFace : "";
    const int nPointSize = pTemplate ? pTemplate->nPointSize : 8;
    double averageWidth = kDesignBaseUnitX;
    double height = kDesignBaseUnitY;
    m_surface.MeasureFont(face, nPointSize, averageWidth, height);
    if (averageWidth > 0 && height > 0) {
        m_fx = averageWidth / kDesignBaseUnitX;
        m_fy = std::round(height) / kDesignBaseUnitY;
    }
    const CRect& frame = dlg.GetWindowRect();
    m_surface.CreateDialogFrame(Shown(dlg.GetWindowText()), ToPixelsX(frame.Width()),
                                ToPixelsY(frame.Height()), face, nPointSize,
                                (dlg.GetStyle() & WS_SYSMENU) != 0);
    dlg.SetObserver(this);
    OnWindowIconChanged(dlg);
    CreateControls();
    m_manager.GiveInitialFocus();
}

WebDialogView::~WebDialogView() {
    for (size_t i = 0; i < m_controls.size(); ++i) {
        if (!m_bindings[i]->IsGone() && m_controls[i]->GetObserver() == m_bindings[i].get())
            m_controls[i]->SetObserver(nullptr);
    }
    if (m_pDlg && m_pDlg->GetObserver() == this)
        m_pDlg->SetObserver(nullptr);
    m_surface.DestroyDialogFrame();
}

int WebDialogView::ToPixelsX(int nDesign) const {
    return static_cast<int>(std::lround(nDesign * m_fx));
}

int WebDialogView::ToPixelsY(int nDesign) const {
    return static_cast<int>(std::lround(nDesign * m_fy));
}

void WebDialogView::Place(const CRect& rect, int& nLeft, int& nTop, int& nWidth,
                          int& nHeight) const {
    // Edge by edge, so that neighbouring controls stay neighbours.
    nLeft = ToPixelsX(rect.left);
    nTop = ToPixelsY(rect.top);
    nWidth = ToPixelsX(rect.right) - nLeft;
    nHeight = ToPixelsY(rect.bottom) - nTop;
}

void WebDialogView::CreateControls() {
    const DialogTemplate* pTemplate = AfxFindDialogTemplate(m_pDlg->GetTemplateID());
    m_controls = m_pDlg->GetChildren();
    for (size_t i = 0; i < m_controls.size(); ++i) {
        CWnd& wnd = *m_controls[i];
        const int nHandle = static_cast<int>(i);
        // The controls were made from the template's entries, one each and in the same order.
        const DialogItemTemplate* pItem =
            pTemplate && i < pTemplate->items.size() ? &pTemplate->items[i] : nullptr;
        const DWORD dwStyle = wnd.GetStyle();
        PageSurface::Control control;
        control.kind = KindOf(wnd);
        Place(wnd.GetWindowRect(), control.nLeft, control.nTop, control.nWidth, control.nHeight);
        control.bTabStop = (dwStyle & WS_TABSTOP) != 0;
        control.bDisabled = (dwStyle & WS_DISABLED) != 0;
        control.bHidden = (dwStyle & WS_VISIBLE) == 0;
        control.bSunken = (wnd.GetExStyle() & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) != 0;
        control.nRowHeight = static_cast<int>(std::lround(kDesignRowHeight * m_fy * 100));
        switch (control.kind) {
        case PageSurface::Kind::Button:
            control.bDefaultButton = static_cast<const CButton&>(wnd).IsDefaultButton();
            control.text = ShownCaption(wnd.GetWindowText(), control.nMnemonicAt);
            break;
        case PageSurface::Kind::Label:
            control.bCentred = (dwStyle & SS_CENTER) != 0;
            control.text = ShownCaption(wnd.GetWindowText(), control.nMnemonicAt);
            break;
        case PageSurface::Kind::TextBox:
            control.bCentred = (dwStyle & ES_CENTER) != 0;
            control.text =
                Shown(wnd.GetWindowText(),
                      (dwStyle & ES_MULTILINE) ? TextLines::Multiline : TextLines::Single);
            break;
        case PageSurface::Kind::List: {
            const auto& list = static_cast<const CListCtrl&>(wnd);
            control.bListMode = (dwStyle & LVS_TYPEMASK) == LVS_LIST;
            control.bCheckBoxes = (list.GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0;
            control.bHeader = !control.bListMode && !(dwStyle & LVS_NOCOLUMNHEADER);
            // Several columns make a grid; a single column of names is a list box.
            control.bGrid = control.bHeader;
            control.bNoScroll = (dwStyle & LVS_NOSCROLL) != 0;
            break;
        }
        case PageSurface::Kind::Other:
            break;
        }
        control.accessibleName = pItem && pItem->pszAccessibleName
                                     ? Shown(CString(pItem->pszAccessibleName))
                                     : Shown(CString(WithoutMnemonic(wnd.GetWindowText().str())));
        m_surface.CreateControl(nHandle, control);

        auto binding = std::make_unique<ControlBinding>(*this, wnd, nHandle);
        if (control.kind == PageSurface::Kind::List)
            binding->DrawWholeList(static_cast<const CListCtrl&>(wnd));
        wnd.SetObserver(binding.get());
        m_bindings.push_back(std::move(binding));
    }
}

void WebDialogView::MoveFocus(int nHandle) {
    if (!Control(nHandle))
        return;
    m_nFocus = nHandle;
    m_surface.FocusControl(nHandle);
}

CWnd* WebDialogView::Control(int nHandle) const {
    if (nHandle < 0 || nHandle >= static_cast<int>(m_controls.size()))
        return nullptr;
    if (m_bindings[static_cast<size_t>(nHandle)]->IsGone())
        return nullptr;
    return m_controls[static_cast<size_t>(nHandle)];
}

int WebDialogView::HandleOf(const CWnd* pWnd) const {
    const auto it = std::find(m_controls.begin(), m_controls.end(), pWnd);
    return it == m_controls.end() ? -1 : static_cast<int>(it - m_controls.begin());
}

void WebDialogView::OnWindowTextChanged(CWnd& wnd) {
    m_surface.SetCaption(Shown(wnd.GetWindowText()));
}

void WebDialogView::OnWindowIconChanged(CWnd& wnd) {
    // The title bar shows the program's icon when the dialog has one: the page carries its
    // picture, made when the page was built.
    const HICON hIcon = wnd.GetIcon(FALSE) ? wnd.GetIcon(FALSE) : wnd.GetIcon(TRUE);
    m_surface.SetIcon(hIcon && AfxFindIcon(hIcon));
}

void WebDialogView::OnWindowDestroying(CWnd&) {
    m_pDlg = nullptr;
}

void WebDialogView::Handle(const WebEvent& event) {
    if (!m_pDlg)
        return;
    HandleNow(event);
    DrawPending();
}

void WebDialogView::DrawPending() {
    for (const auto& binding : m_bindings)
        binding->FinishRefill();
}

void WebDialogView::HandleNow(const WebEvent& event) {
    switch (event.nType) {
    case WebEvent::Click:
        if (CWnd* pButton = Control(event.nHandle))
            m_manager.OnButtonClick(*pButton);
        break;
    case WebEvent::RowPress:
        if (CWnd* pList = Control(event.nHandle); pList && IsListView(*pList)) {
            const RowPress press = event.nFlags == WebEvent::kOnCheckBox    ? RowPress::CheckBox
                                   : event.nFlags == WebEvent::kRightButton ? RowPress::RightButton
                                                                            : RowPress::Row;
            m_manager.OnRowPress(static_cast<CListCtrl&>(*pList), event.nRow, press);
        }
        break;
    case WebEvent::Key: {
        if (Control(event.nHandle))
            m_nFocus = event.nHandle;
        DialogKey key;
        key.nKey = static_cast<UINT>(event.nKey);
        key.bShift = (event.nModifiers & kModShift) != 0;
        key.bCtrl = (event.nModifiers & kModCtrl) != 0;
        key.bAlt = (event.nModifiers & kModAlt) != 0;
        key.ch = event.nChar > 0 ? static_cast<char32_t>(event.nChar) : 0;
        key.timeMs = event.timeMs;
        m_manager.OnKey(key);
        break;
    }
    case WebEvent::Focus:
        if (CWnd* pWnd = Control(event.nHandle); pWnd && IsUsable(*pWnd))
            m_nFocus = event.nHandle;
        break;
    case WebEvent::Close:
        m_manager.OnClose();
        break;
    case WebEvent::ColumnWidth:
    case WebEvent::ColumnFit:
        SetColumnWidth(event.nHandle, event.nRow, event.nKey, event.nType == WebEvent::ColumnFit);
        break;
    default:
        break;
    }
}

void WebDialogView::SetColumnWidth(int nHandle, int nColumn, int nPixels, bool bCovering) {
    CWnd* pWnd = Control(nHandle);
    if (!pWnd || KindOf(*pWnd) != PageSurface::Kind::List || nPixels < 0)
        return;
    auto& list = static_cast<CListCtrl&>(*pWnd);
    if (nColumn < 0 || nColumn >= list.GetColumnCount())
        return;
    // A fitted width must show the whole text, so it rounds up; a dragged one to the nearest.
    const double design = nPixels / m_fx;
    list.SetColumnWidth(nColumn,
                        static_cast<int>(bCovering ? std::ceil(design) : std::round(design)));
}

CWnd* WebDialogView::FocusedControl() const {
    return Control(m_nFocus);
}

void WebDialogView::FocusControl(CWnd& control) {
    MoveFocus(HandleOf(&control));
}

ListGeometry WebDialogView::ViewOf(const CListCtrl& list) const {
    return m_surface.ListView(HandleOf(&list));
}

int WebDialogView::FittedColumnWidth(const CListCtrl& list, int nColumn) const {
    const int nPixels = m_surface.FittedColumnWidth(HandleOf(&list), nColumn);
    // The width must show the whole text, so it rounds up.
    return nPixels < 0 ? -1 : static_cast<int>(std::ceil(nPixels / m_fx));
}
