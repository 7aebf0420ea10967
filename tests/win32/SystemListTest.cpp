// The layer's list navigation against the system's own list-view, which wine runs: the same
// key from the same focused row and scroll position, read off the list as the presenter reads
// it, lands on the same row.

#include "ListNavigation.h"
#include "NativeListKeys.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// A real list-view under a parent that is never shown. A case places the focus and scroll
// position, reads the geometry, presses a key and then reads the focused row.
class SystemList {
public:
    SystemList(DWORD dwMode, int nRows) {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        m_hTop = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr,
                                 nullptr, nullptr);
        m_hList = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | dwMode, 0, 0, 300,
                                  200, m_hTop, nullptr, nullptr, nullptr);
        LVCOLUMNW column{};
        // A report list needs at least one column before it shows rows.
        column.mask = LVCF_WIDTH;
        column.cx = 100;
        ListView_InsertColumn(m_hList, 0, &column);
        for (int i = 0; i < nRows; ++i) {
            std::wstring text = L"Row " + std::to_wstring(i);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = i;
            // The structure takes a non-const pointer, hence the local string. The list copies the
            // text on insertion, so the string may go at the end of each pass.
            item.pszText = text.data();
            ListView_InsertItem(m_hList, &item);
        }
        SetFocus(m_hList);
    }
    // Destroying the parent destroys the child list with it.
    ~SystemList() { DestroyWindow(m_hTop); }
    SystemList(const SystemList&) = delete;
    SystemList& operator=(const SystemList&) = delete;

    // The focus on row nRow (-1: none) with row nTop scrolled to the top.
    void Place(int nRow, int nTop) {
        // Item -1 addresses every row, so the focus and selection left by the case before are
        // gone.
        ListView_SetItemState(m_hList, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        // EnsureVisible scrolls no further than it must. Going to the last row first leaves nTop
        // above the view, so the last call brings it in at the top edge. A row already visible on
        // the last page does not scroll, so the real top row can be lower than nTop; Geometry
        // reads it back.
        ListView_EnsureVisible(m_hList, 0, FALSE);
        ListView_EnsureVisible(m_hList, ListView_GetItemCount(m_hList) - 1, FALSE);
        ListView_EnsureVisible(m_hList, nTop, FALSE);
        if (nRow >= 0)
            ListView_SetItemState(m_hList, nRow, LVIS_SELECTED | LVIS_FOCUSED,
                                  LVIS_SELECTED | LVIS_FOCUSED);
    }
    // The view as the presenter reads it off the system's list.
    [[nodiscard]] ListGeometry Geometry() const {
        const native::ListView view = native::ViewOfList(m_hList);
        ListGeometry geometry;
        geometry.nRows = ListView_GetItemCount(m_hList);
        geometry.bListMode = (GetWindowLongW(m_hList, GWL_STYLE) & LVS_TYPEMASK) == LVS_LIST;
        geometry.nRowsPerPage = view.nRowsPerPage;
        geometry.nTopRow = view.nTopRow;
        geometry.nColumnsPerPage = view.nColumnsPerPage;
        return geometry;
    }
    void Press(UINT nKey) {
        SendMessageW(m_hList, WM_KEYDOWN, nKey, 0);
        // Bits 30 and 31 mark the key as previously down and now released, as in a real WM_KEYUP.
        SendMessageW(m_hList, WM_KEYUP, nKey, 0xC0000000);
    }
    // The search starts before the first row and gives -1 when no row has the focus.
    [[nodiscard]] int Focused() const { return ListView_GetNextItem(m_hList, -1, LVNI_FOCUSED); }

private:
    HWND m_hTop = nullptr;
    HWND m_hList = nullptr;
};

// nKey and key are the same key as the system and the layer name it, and must be paired by hand. A
// focus of -1 means that no row has it.
struct Case {
    UINT nKey;
    ListKey key;
    int nFocused;
    int nTop;
};

// One list serves all the cases, so each depends on Place to undo the one before. The cases carry
// no row to expect, because the system's own answer is the measure.
void ExpectTheSame(DWORD dwMode, int nRows, const std::vector<Case>& cases) {
    SystemList list(dwMode, nRows);
    for (const Case& c : cases) {
        list.Place(c.nFocused, c.nTop);
        // Read before the key is pressed, since the press may scroll the list and the layer must
        // judge from the same position.
        const ListGeometry geometry = list.Geometry();
        const int nLayer = NavigatedRow(c.key, c.nFocused, geometry);
        list.Press(c.nKey);
        // The layer's -1 is "no move": the system's focus stays where it was.
        EXPECT_EQ(nLayer < 0 ? c.nFocused : nLayer, list.Focused())
            << "key " << c.nKey << " from row " << c.nFocused << " with row " << geometry.nTopRow
            << " at the top, " << geometry.nRowsPerPage << " rows a page";
    }
}

// The cases put the focus at the top, inside, at the end of and outside the visible page, and
// nowhere. Row 30 with row 0 on top, for example, is a focus scrolled out of view.
TEST(SystemList, TheLayersReportKeysAreTheListViews) {
    ExpectTheSame(LVS_REPORT, 40,
                  {{VK_NEXT, ListKey::PageDown, 0, 0},
                   {VK_NEXT, ListKey::PageDown, 3, 0},
                   {VK_NEXT, ListKey::PageDown, 9, 0},
                   {VK_NEXT, ListKey::PageDown, 18, 9},
                   {VK_NEXT, ListKey::PageDown, 30, 0},
                   {VK_NEXT, ListKey::PageDown, 39, 30},
                   {VK_PRIOR, ListKey::PageUp, 27, 18},
                   {VK_PRIOR, ListKey::PageUp, 18, 18},
                   {VK_PRIOR, ListKey::PageUp, 39, 30},
                   {VK_PRIOR, ListKey::PageUp, 30, 0},
                   {VK_DOWN, ListKey::Down, -1, 0},
                   {VK_UP, ListKey::Up, -1, 0},
                   {VK_NEXT, ListKey::PageDown, -1, 0},
                   {VK_END, ListKey::End, -1, 0},
                   {VK_DOWN, ListKey::Down, 39, 30},
                   {VK_UP, ListKey::Up, 0, 0},
                   {VK_HOME, ListKey::Home, 20, 15}});
}

// In list mode the rows run down and then across, so Left and Right matter here and the geometry's
// columns come into play.
TEST(SystemList, TheLayersListModeKeysAreTheListViews) {
    ExpectTheSame(LVS_LIST, 33,
                  {{VK_RIGHT, ListKey::Right, 0, 0},
                   {VK_RIGHT, ListKey::Right, 3, 0},
                   {VK_RIGHT, ListKey::Right, 30, 20},
                   {VK_LEFT, ListKey::Left, 12, 10},
                   {VK_NEXT, ListKey::PageDown, 3, 0},
                   {VK_NEXT, ListKey::PageDown, 30, 20},
                   {VK_PRIOR, ListKey::PageUp, 32, 20},
                   {VK_DOWN, ListKey::Down, 9, 0},
                   {VK_END, ListKey::End, 4, 0}});
}

} // namespace
