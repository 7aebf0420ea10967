/*
 * Keeps a report list's columns, row texts and row states in memory and tells observers when they
 * change. Each row holds its first texts itself; further ones lie in m_more, which runs parallel
 * to m_rows but may be shorter, so an insertion has to keep the two in step. New rows go in
 * through PlaceRow, and later state changes go through ChangeRowState, which also sends
 * LVN_ITEMCHANGED to the parent. Handlers run inside these calls and may change the list, so
 * positions are checked again before a state is changed.
 */
#include "CListCtrl.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>

namespace {
// The state image sits in bits 12 to 15, so these are 0x1000 and 0x2000. Zero there means no
// image, which marks a row that has no box yet.
constexpr UINT kUncheckedImage = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);
// Rows a list makes room for when it gets its first.
constexpr size_t kFirstRoom = 16;

// What a cell the list holds no text for reads as.
const CString& NoText() {
    // Static because the getters return references: a temporary would be gone before the caller
    // read it.
    static const CString kNoText;
    return kNoText;
}
} // namespace

CListCtrl::Row::Row(std::span<CString> texts, UINT nRowState) : nState(nRowState) {
    // Moves the strings out of the caller's span. Texts past kHeldTexts stay behind for AppendItem
    // to place in m_more, and cells without a text stay empty.
    const size_t nHeld = std::min(texts.size(), kHeldTexts);
    std::move(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(nHeld), held.begin());
}

// The row must exist, since only the further texts are checked against what is stored.
const CString& CListCtrl::TextOf(size_t nItem, size_t nSubItem) const {
    if (nSubItem < Row::kHeldTexts)
        return m_rows[nItem].held[nSubItem];
    const size_t nMore = nSubItem - Row::kHeldTexts;
    return nItem < m_more.size() && nMore < m_more[nItem].size() ? m_more[nItem][nMore] : NoText();
}

// Makes the cell if it is missing: for row 5 and the third text past the held ones, m_more grows
// to 6 entries and that row's list to 3. The reference lasts until either vector grows again, so
// it is assigned to at once.
CString& CListCtrl::TextToSet(size_t nItem, size_t nSubItem) {
    if (nSubItem < Row::kHeldTexts)
        return m_rows[nItem].held[nSubItem];
    if (nItem >= m_more.size())
        m_more.resize(nItem + 1);
    std::vector<CString>& more = m_more[nItem];
    const size_t nMore = nSubItem - Row::kHeldTexts;
    if (nMore >= more.size())
        more.resize(nMore + 1);
    return more[nMore];
}

const CListCtrl::Column* CListCtrl::GetColumn(int nCol) const {
    if (nCol < 0 || nCol >= GetColumnCount())
        return nullptr;
    return &m_columns[static_cast<size_t>(nCol)];
}

int CListCtrl::GetColumnWidth(int nCol) const {
    const Column* pColumn = GetColumn(nCol);
    return pColumn ? pColumn->nWidth : 0;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    return {GetItemTextView(nItem, nSubItem)};
}

// The view points into the stored text and lasts only until that text or the rows change.
std::string_view CListCtrl::GetItemTextView(int nItem, int nSubItem) const {
    return GetItemTextShared(nItem, nSubItem).str();
}

const CString& CListCtrl::GetItemTextShared(int nItem, int nSubItem) const noexcept {
    if (nItem < 0 || nItem >= GetItemCount() || nSubItem < 0)
        return NoText();
    return TextOf(static_cast<size_t>(nItem), static_cast<size_t>(nSubItem));
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    // Other flags are dropped, and with none left every row matches. The search starts after
    // nItem, so -1 begins at row 0; with rows 1 and 4 selected, asking for the next selected one
    // after 2 gives 4.
    const UINT flags = static_cast<UINT>(nFlags) & (LVIS_FOCUSED | LVIS_SELECTED);
    for (int i = std::max(nItem + 1, 0); i < GetItemCount(); ++i) {
        if ((m_rows[static_cast<size_t>(i)].nState & flags) == flags)
            return i;
    }
    return -1;
}

// Case decides only between texts that are otherwise equal, so two texts tie only when they are
// identical and the order does not depend on insertion order.
bool CListCtrl::SortsBefore(const CString& a, const CString& b) {
    const int nNoCase = a.CompareNoCase(b);
    return nNoCase != 0 ? nNoCase < 0 : a.Compare(b) < 0;
}

int CListCtrl::InsertColumn(int nCol, const CString& strHeading, int nFormat, int nWidth,
                            int /*nSubItem*/) {
    if (nCol < 0)
        return -1;
    const int nPos = std::min(nCol, GetColumnCount());
    m_columns.insert(m_columns.begin() + nPos, Column{strHeading, nFormat, std::max(nWidth, 0)});
    Notify(&CListCtrlObserver::OnColumnsChanged, *this);
    return nPos;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    if (nCol < 0 || nCol >= GetColumnCount())
        return FALSE;
    Column& column = m_columns[static_cast<size_t>(nCol)];
    const int nWidth = std::max(cx, 0);
    // An observer that answers the notice by setting the same width again ends here instead of
    // going round.
    if (column.nWidth != nWidth) {
        column.nWidth = nWidth;
        Notify(&CListCtrlObserver::OnColumnsChanged, *this);
    }
    return TRUE;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle, DWORD dwMask) {
    const DWORD dwOld = m_dwExStyleLV;
    // A zero mask replaces the whole style. Otherwise only the masked bits change: old 0x21, new
    // 0x04 and mask 0x05 give 0x24.
    const DWORD dwNew = dwMask ? (dwOld & ~dwMask) | (dwNewStyle & dwMask) : dwNewStyle;
    if (dwNew == dwOld)
        return dwOld;
    m_dwExStyleLV = dwNew;
    Notify(&CWndObserver::OnWindowStyleChanged, *this);
    // Check boxes come and go with the style: every row gets or loses its state image.
    const bool bHadBoxes = (dwOld & LVS_EX_CHECKBOXES) != 0;
    // Rows that already have an image keep it, and so their check. The style is asked for again at
    // each row because the notices sent on the way may change it.
    if (HasCheckBoxes() != bHadBoxes) {
        for (int i = 0; i < GetItemCount(); ++i) {
            if (!HasCheckBoxes())
                ChangeRowState(i, 0, LVIS_STATEIMAGEMASK);
            else if (GetItemState(i, LVIS_STATEIMAGEMASK) == 0)
                ChangeRowState(i, kUncheckedImage, LVIS_STATEIMAGEMASK);
        }
    }
    return dwOld;
}

int CListCtrl::InsertItem(UINT nMask, int nItem, const CString& strItem, UINT nState,
                          UINT nStateMask, int /*nImage*/, LPARAM /*lParam*/) {
    if (nItem < 0)
        return -1;
    // The text is copied before anything changes, so that memory running out changes nothing.
    CString strText = (nMask & LVIF_TEXT) ? strItem : CString();
    // In a sorted list the text alone decides the place, and nItem only has to be non-negative.
    const int nPos =
        (GetStyle() & LVS_SORTASCENDING) ? SortedPlace(strText) : std::min(nItem, GetItemCount());
    // The initial state goes in with the row, so it is reported as part of the insertion and not
    // as a state change.
    return PlaceRow(
        nPos, Row(std::span<CString>(&strText, 1), (nMask & LVIF_STATE) ? nState & nStateMask : 0),
        {});
}

// Takes over the strings in the span instead of copying them, so the caller should not count on
// their contents afterwards.
int CListCtrl::AppendItem(std::span<CString> texts) {
    // The place is found first, while texts[0] still has its contents: building the row moves them
    // out.
    const int nPos =
        (GetStyle() & LVS_SORTASCENDING) && !texts.empty() ? SortedPlace(texts[0]) : GetItemCount();
    std::vector<CString> more;
    if (texts.size() > Row::kHeldTexts)
        more.assign(std::make_move_iterator(texts.begin() + Row::kHeldTexts),
                    std::make_move_iterator(texts.end()));
    return PlaceRow(nPos, Row(texts, 0), std::move(more));
}

int CListCtrl::SortedPlace(const CString& strText) const {
    // Relies on the rows being in SortsBefore order already. An equal text goes after those
    // present: adding "Tir" to "Amn", "Tir" gives 2.
    const auto it = std::upper_bound(
        m_rows.begin(), m_rows.end(), strText,
        [](const CString& text, const Row& other) { return SortsBefore(text, other.held[0]); });
    return static_cast<int>(it - m_rows.begin());
}

namespace {
// Room for one more, doubling as the vector itself would grow; a list emptied and filled again
// keeps its room.
template <typename T> void MakeRoomForOne(std::vector<T>& items, size_t nSize) {
    // nSize is the index the new item will take. With no capacity, index 0 reserves 16 and index
    // 100 reserves 101; a full 16 becomes 32.
    if (nSize >= items.capacity())
        items.reserve(std::max({kFirstRoom, items.capacity() * 2, nSize + 1}));
}
} // namespace

void CListCtrl::MakeRoom(size_t nPos, bool bMoreTexts) {
    MakeRoomForOne(m_rows, m_rows.size());
    // A row put among those with further texts moves theirs along; one with its own makes the
    // list of them reach it.
    if (nPos < m_more.size())
        MakeRoomForOne(m_more, m_more.size());
    else if (bMoreTexts)
        MakeRoomForOne(m_more, nPos);
}

int CListCtrl::PlaceRow(int nPos, Row&& row, std::vector<CString>&& more) {
    static_assert(std::is_nothrow_move_constructible_v<Row> &&
                      std::is_nothrow_move_assignable_v<Row>,
                  "a row is placed without a failure once its room is made");
    const auto nAt = static_cast<size_t>(nPos);
    // All the memory is claimed before the first notice, so running out cannot leave observers
    // waiting for a row that was announced and never came.
    MakeRoom(nAt, !more.empty());
    Notify(&CListCtrlObserver::OnRowAboutToBeInserted, *this, nPos);
    m_rows.insert(m_rows.begin() + nPos, std::move(row));
    // With the room made, neither of these allocates.
    if (nAt < m_more.size()) {
        // Even an empty list goes in here, or the further texts of the rows below would belong to
        // the wrong rows.
        m_more.insert(m_more.begin() + nPos, std::move(more));
    } else if (!more.empty()) {
        // Rows above without further texts get empty lists: with 2 entries and a new row at 5, the
        // vector is padded to 5 and the row's own list becomes entry 5.
        m_more.resize(nAt);
        m_more.push_back(std::move(more));
    }
    Notify(&CListCtrlObserver::OnRowInserted, *this, nPos);
    // A check-box list gives each new row the unchecked image, which is a state change.
    if (HasCheckBoxes() && GetItemState(nPos, LVIS_STATEIMAGEMASK) == 0)
        ChangeRowState(nPos, kUncheckedImage, LVIS_STATEIMAGEMASK);
    return nPos;
}

int CListCtrl::InsertItem(int nItem, const CString& strItem) {
    return InsertItem(LVIF_TEXT, nItem, strItem, 0, 0, 0, 0);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const CString& strText) {
    if (nItem < 0 || nItem >= GetItemCount() || nSubItem < 0)
        return FALSE;
    CString& text = TextToSet(static_cast<size_t>(nItem), static_cast<size_t>(nSubItem));
    // Setting the same text succeeds without a notice.
    if (text == strText)
        return TRUE;
    text = strText;
    Notify(&CListCtrlObserver::OnItemTextChanged, *this, nItem, nSubItem);
    return TRUE;
}

// As the copying form, but takes over the string. When the cell already has that text, the
// caller's string is left as it was.
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, CString&& strText) {
    if (nItem < 0 || nItem >= GetItemCount() || nSubItem < 0)
        return FALSE;
    CString& text = TextToSet(static_cast<size_t>(nItem), static_cast<size_t>(nSubItem));
    if (text == strText)
        return TRUE;
    text = std::move(strText);
    Notify(&CListCtrlObserver::OnItemTextChanged, *this, nItem, nSubItem);
    return TRUE;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    // -1 addresses every row, and succeeds on an empty list too.
    if (nItem == -1) {
        for (int i = 0; i < GetItemCount(); ++i)
            ChangeRowState(i, nState, nMask);
        return TRUE;
    }
    if (nItem < 0 || nItem >= GetItemCount())
        return FALSE;

    // What the other rows must give up first: the selection in a single-selection list, and
    // the focus, which one row at most has.
    UINT nOthersLose = 0;
    // Only setting a bit takes it from the others; clearing one leaves them alone. Selecting and
    // focusing row 3 in a single-selection list where row 1 has both clears row 1 in one change,
    // then sets row 3.
    if ((nMask & nState & LVIS_SELECTED) && (GetStyle() & LVS_SINGLESEL))
        nOthersLose |= LVIS_SELECTED;
    if (nMask & nState & LVIS_FOCUSED)
        nOthersLose |= LVIS_FOCUSED;
    if (nOthersLose) {
        for (int i = 0; i < GetItemCount(); ++i) {
            if (i != nItem)
                ChangeRowState(i, 0, nOthersLose);
        }
    }
    ChangeRowState(nItem, nState, nMask);
    return TRUE;
}

// A check is nothing but the state image, so -1 checks or unchecks all rows.
BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck) {
    return SetItemState(nItem, fCheck ? kChecked : kUncheckedImage, LVIS_STATEIMAGEMASK);
}

BOOL CListCtrl::DeleteAllItems() {
    if (m_rows.empty())
        return TRUE;
    // Sent while the rows can still be read. No item-changed notices follow for the rows removed.
    Notify(&CListCtrlObserver::OnRowsAboutToBeCleared, *this);
    m_rows.clear();
    // Left in place, the old further texts would show up in the next rows inserted.
    m_more.clear();
    Notify(&CListCtrlObserver::OnRowsCleared, *this);
    return TRUE;
}

void CListCtrl::ChangeRowState(int nItem, UINT nState, UINT nMask) {
    // NOTE: a notification handler may have changed the rows since the caller looked.
    if (nItem < 0 || nItem >= GetItemCount())
        return;
    Row& row = m_rows[static_cast<size_t>(nItem)];
    const UINT nOld = row.nState;
    // Bits outside the mask are kept: 0x1002, unchecked and selected, with state 0x2000 and mask
    // 0xF000 becomes 0x2002.
    const UINT nNew = (nOld & ~nMask) | (nState & nMask);
    if (nNew == nOld)
        return;
    // Stored before the notices, so handlers read the new state. After the first notice the row
    // reference may dangle, so only the copied values are used.
    row.nState = nNew;
    Notify(&CListCtrlObserver::OnItemStateChanged, *this, nItem, nOld, nNew);
    NotifyItemChanged(nItem, nOld, nNew);
}

void CListCtrl::NotifyItemChanged(int nItem, UINT nOldState, UINT nNewState) {
    CWnd* pParent = GetParent();
    if (!pParent)
        return;
    NMLISTVIEW nm;
    nm.hdr.hwndFrom = this;
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    nm.hdr.code = LVN_ITEMCHANGED;
    nm.iItem = nItem;
    nm.uNewState = nNewState;
    nm.uOldState = nOldState;
    nm.uChanged = LVIF_STATE;
    // The structure is on the stack and is good only during this call. Its header comes first, so
    // the receiver can read the pointer as an NMHDR to match code and id.
    pParent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

// Messages end in the same methods as direct calls, so observers are told either way.
LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case LVM_GETITEMCOUNT:
        return GetItemCount();
    case LVM_DELETEALLITEMS:
        return DeleteAllItems();
    case LVM_SETCOLUMNWIDTH:
        return SetColumnWidth(static_cast<int>(wParam), static_cast<int>(lParam));
    // The message carries the mask in wParam and the style in lParam, the reverse of the method's
    // parameters.
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
        return SetExtendedStyle(static_cast<DWORD>(lParam), static_cast<DWORD>(wParam));
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return GetExtendedStyle();
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
