#pragma once

#include "CWnd.h"

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_STATE = 0x0008;

inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;

inline constexpr int LVCFMT_LEFT = 0;

inline constexpr int LVNI_ALL = 0x0000;
inline constexpr int LVNI_FOCUSED = 0x0001;
inline constexpr int LVNI_SELECTED = 0x0002;

// A row's state image (0 none, 1 unchecked, 2 checked) sits in the state's top four bits.
inline constexpr UINT kStateImageShift = 12;
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) {
    return i << kStateImageShift;
}
constexpr UINT STATEIMAGEMASKTOINDEX(UINT state) {
    return (state & LVIS_STATEIMAGEMASK) >> kStateImageShift;
}

// The list-view control: columns, rows with a text per column, and per-row state (the check
// box's state image, selection, focus). It is the one place where check states live.
//
// Every real change of a row's state reaches the parent as WM_NOTIFY with LVN_ITEMCHANGED before
// the call that made it returns, after the control's own state is complete. Texts, inserted rows
// and cleared lists notify only the observer (the presenter).
//
// With LVS_SORTASCENDING, rows are placed by the text of column 0: letters compared without
// case, then bytes, so that "axe" and "Axe" stand together and empty texts come first.
class CListCtrl : public CWnd {
public:
    struct Column {
        CString strHeading;
        int nFormat = LVCFMT_LEFT;
        int nWidth = 0;
    };

    [[nodiscard]] int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    [[nodiscard]] int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    [[nodiscard]] const Column* GetColumn(int nCol) const;
    [[nodiscard]] int GetColumnWidth(int nCol) const;
    [[nodiscard]] DWORD GetExtendedStyle() const { return m_dwExStyleLV; }

    // The whole text of a cell; empty for a cell or row that does not exist.
    [[nodiscard]] CString GetItemText(int nItem, int nSubItem) const;
    // The same bytes without a copy, valid until the row changes: for presenters, which show a
    // part of a text that may be as long as its file.
    [[nodiscard]] std::string_view GetItemTextView(int nItem, int nSubItem) const;
    // The cell's text itself, valid until the row changes: a presenter's copy of it shares a
    // long text's bytes with the row rather than copying them.
    [[nodiscard]] const CString& GetItemTextShared(int nItem, int nSubItem) const noexcept;
    // Inline: a rebuild reads every row's check state.
    [[nodiscard]] UINT GetItemState(int nItem, UINT nMask) const {
        if (nItem < 0 || nItem >= GetItemCount())
            return 0;
        return m_rows[static_cast<size_t>(nItem)].nState & nMask;
    }
    // State image minus 1: 1 checked, 0 unchecked, -1 without a check box or without the row.
    [[nodiscard]] BOOL GetCheck(int nItem) const {
        return static_cast<BOOL>(STATEIMAGEMASKTOINDEX(GetItemState(nItem, LVIS_STATEIMAGEMASK))) -
               1;
    }
    // The next row after nItem (-1: from the start) that has every state in nFlags, or -1.
    [[nodiscard]] int GetNextItem(int nItem, int nFlags) const;
    // Rows are placed by their text with this order when the list sorts.
    [[nodiscard]] static bool SortsBefore(const CString& a, const CString& b);

    int InsertColumn(int nCol, const CString& strHeading, int nFormat = LVCFMT_LEFT,
                     int nWidth = -1, int nSubItem = -1);
    BOOL SetColumnWidth(int nCol, int cx);
    DWORD SetExtendedStyle(DWORD dwNewStyle, DWORD dwMask = 0);

    // The index the row got, or -1.
    int InsertItem(UINT nMask, int nItem, const CString& strItem, UINT nState, UINT nStateMask,
                   int nImage, LPARAM lParam);
    int InsertItem(int nItem, const CString& strItem);
    // A row added after the others (in a sorted list, at its first text's place) with a text
    // for each column from the first, in one step: the observer hears of the row once, with
    // all its texts, and of no text change after; a check-box list's row is born unchecked as
    // with InsertItem. The index the row got, or -1.
    template <typename... Texts> int AppendItem(Texts&&... texts) {
        static_assert(sizeof...(Texts) > 0 && (std::is_constructible_v<CString, Texts> && ...),
                      "a row is one text or more");
        // Where nobody is to hear of it and it has no state to get, a row of a few texts is made
        // in place: a headless rebuild's every row. Anything that fails leaves the list as it was.
        if constexpr (sizeof...(Texts) <= Row::kHeldTexts) {
            if (AppendsQuietly())
                return AppendQuietly(std::forward<Texts>(texts)...);
        }
        return AppendTold(std::forward<Texts>(texts)...);
    }
    // The same for texts the row takes over: each is moved from.
    int AppendItem(std::span<CString> texts);
    // Many rows, each as AppendItem adds it: fill(append) calls append(texts...) once a row.
    // Whether anybody is to hear of the rows is found once, not for every row, so fill must
    // change the list through append alone.
    template <typename Fill> void AppendItems(Fill&& fill) {
        if (AppendsQuietly()) {
            fill([this]<typename... Texts>(Texts&&... texts) {
                if constexpr (sizeof...(Texts) <= Row::kHeldTexts)
                    this->AppendQuietly(std::forward<Texts>(texts)...);
                else
                    this->AppendItem(std::forward<Texts>(texts)...);
            });
        } else {
            fill([this]<typename... Texts>(Texts&&... texts) {
                this->AppendTold(std::forward<Texts>(texts)...);
            });
        }
    }
    BOOL SetItemText(int nItem, int nSubItem, const CString& strText);
    // The same, keeping a text made for the row rather than copying it.
    BOOL SetItemText(int nItem, int nSubItem, CString&& strText);
    // nItem -1 changes every row. In a single-selection list selecting a row first takes the
    // selection from the others; one row at most has the focus.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    BOOL SetCheck(int nItem, BOOL fCheck = TRUE);
    BOOL DeleteAllItems();

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // A row's state and the texts of its first columns, which sit in the row itself: a report
    // view's rows mostly have no others, and a new row then costs no allocation of its own.
    struct Row {
        static constexpr size_t kHeldTexts = 3;

        // Takes over the first texts, column by column from the first.
        Row(std::span<CString> texts, UINT nRowState);
        // The first columns' texts, made in place.
        template <typename... Texts>
        explicit Row(UINT nRowState, Texts&&... texts)
            : nState(nRowState), held{CString(std::forward<Texts>(texts))...} {
            static_assert(sizeof...(Texts) <= kHeldTexts, "more texts than a row holds");
        }

        UINT nState = 0;
        std::array<CString, kHeldTexts> held;
    };

    // Whether a new row after the others is one nobody is to hear of and that has no state to
    // get: then a row of a few texts is made in place.
    [[nodiscard]] bool AppendsQuietly() const {
        return !GetObserver() && !HasCheckBoxes() && !(GetStyle() & LVS_SORTASCENDING);
    }
    template <typename... Texts> int AppendQuietly(Texts&&... texts) {
        m_rows.emplace_back(0, std::forward<Texts>(texts)...);
        return GetItemCount() - 1;
    }
    // Any other row goes through the placing path.
    template <typename... Texts> int AppendTold(Texts&&... texts) {
        std::array<CString, sizeof...(Texts)> row{CString(std::forward<Texts>(texts))...};
        return AppendItem(std::span<CString>(row));
    }
    // Puts the row, with the texts of its further columns, at nPos and tells the observer, then
    // gives a check-box list's row its unchecked image. Room is made before anyone hears of the
    // row, so that memory running out changes nothing.
    int PlaceRow(int nPos, Row&& row, std::vector<CString>&& more);
    // Room for one more row at nPos, made before anyone hears of it.
    void MakeRoom(size_t nPos, bool bMoreTexts);
    // A cell's text; a column a row holds no text for reads as empty.
    [[nodiscard]] const CString& TextOf(size_t nItem, size_t nSubItem) const;
    // The cell's text to change, made first if the row has none for that column.
    CString& TextToSet(size_t nItem, size_t nSubItem);
    // Where a sorted list puts a row with this first text.
    [[nodiscard]] int SortedPlace(const CString& strText) const;
    // Applies one row's change and tells the observer and the parent, in that order.
    void ChangeRowState(int nItem, UINT nState, UINT nMask);
    void NotifyItemChanged(int nItem, UINT nOldState, UINT nNewState);
    [[nodiscard]] bool HasCheckBoxes() const { return (m_dwExStyleLV & LVS_EX_CHECKBOXES) != 0; }

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    // The texts of the columns past a row's held ones, at the row's index. It ends after the last
    // row that has any, and is empty in most lists: rows added after it carry nothing for them.
    std::vector<std::vector<CString>> m_more;
    DWORD m_dwExStyleLV = 0;
};
