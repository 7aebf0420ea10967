#include "JsSurface.h"

#include "PageBridge.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace {

// Flags of web_create_control, as the page's script reads them.
enum ControlFlag : int {
#define PAGE_FLAG(name, value) k##name = (value),
#include "PageConstants.def"
};

int FlagsOf(const PageSurface::Control& control) {
    int flags = 0;
    flags |= control.bTabStop ? kTabStop : 0;
    flags |= control.bDisabled ? kDisabled : 0;
    flags |= control.bHidden ? kHidden : 0;
    flags |= control.bDefaultButton ? kDefaultButton : 0;
    flags |= control.bCentred ? kCentred : 0;
    flags |= control.bSunken ? kSunken : 0;
    flags |= control.bListMode ? kListMode : 0;
    flags |= control.bCheckBoxes ? kCheckBoxes : 0;
    flags |= control.bHeader ? kHeader : 0;
    flags |= control.bGrid ? kGrid : 0;
    flags |= control.bNoScroll ? kNoScroll : 0;
    return flags;
}

// A text's length as the page's script counts it, in UTF-16 code units: the presenter's texts
// are well-formed UTF-8, each character one unit, or two from four bytes on.
int Utf16Length(std::string_view utf8) {
    int nUnits = 0;
    for (const char ch : utf8) {
        const auto byte = static_cast<unsigned char>(ch);
        nUnits += (byte & 0xC0u) != 0x80u;
        nUnits += byte >= 0xF0u;
    }
    return nUnits;
}

// An old row that a refill keeps, as web_refill_rows reads it.
constexpr int kStays = -2;

// A row's state in one number, as web_refill_rows reads it.
int StateOf(const PageSurface::Refill::Row& row) {
    return (row.nChecked + 1) | (row.bSelected ? 4 : 0) | (row.bFocused ? 8 : 0) |
           (row.bStateChanged ? 16 : 0);
}

} // namespace

void JsSurface::MeasureFont(const std::string& face, int nPointSize, double& averageWidth,
                            double& height) {
    web_measure_font(face.c_str(), nPointSize, &averageWidth, &height);
}

void JsSurface::CreateDialogFrame(const std::string& caption, int nWidth, int nHeight,
                                  const std::string& fontFace, int nPointSize, bool bCloseBox) {
    web_create_frame(caption.c_str(), nWidth, nHeight, fontFace.c_str(), nPointSize,
                     bCloseBox ? 1 : 0);
}

void JsSurface::SetCaption(const std::string& caption) {
    web_set_caption(caption.c_str());
}

void JsSurface::SetIcon(bool bShown) {
    web_set_icon(bShown ? 1 : 0);
}

void JsSurface::DestroyDialogFrame() {
    web_destroy_frame();
}

void JsSurface::CreateControl(int nHandle, const Control& control) {
    web_create_control(nHandle, static_cast<int>(control.kind), control.nLeft, control.nTop,
                       control.nWidth, control.nHeight, control.text.c_str(), control.nMnemonicAt,
                       control.accessibleName.c_str(), FlagsOf(control), control.nRowHeight);
}

void JsSurface::SetControlText(int nHandle, const std::string& text, int nMnemonicAt) {
    web_set_control_text(nHandle, text.c_str(), nMnemonicAt);
}

void JsSurface::SetControlState(int nHandle, bool bDisabled, bool bHidden) {
    web_set_control_state(nHandle, bDisabled ? 1 : 0, bHidden ? 1 : 0);
}

void JsSurface::MoveControl(int nHandle, int nLeft, int nTop, int nWidth, int nHeight) {
    web_move_control(nHandle, nLeft, nTop, nWidth, nHeight);
}

void JsSurface::FocusControl(int nHandle) {
    web_focus_control(nHandle);
}

void JsSurface::SetColumns(int nHandle, const std::vector<Column>& columns) {
    std::vector<const char*> headings;
    std::vector<int> widths;
    for (const Column& column : columns) {
        headings.push_back(column.heading.c_str());
        widths.push_back(column.nWidth);
    }
    web_set_columns(nHandle, static_cast<int>(columns.size()), headings.data(), widths.data());
}

void JsSurface::InsertRow(int nHandle, int nRow) {
    web_insert_row(nHandle, nRow);
}

void JsSurface::RemoveRow(int nHandle, int nRow) {
    web_remove_row(nHandle, nRow);
}

void JsSurface::ClearRows(int nHandle) {
    web_clear_rows(nHandle);
}

void JsSurface::SetCellText(int nHandle, int nRow, int nColumn, const std::string& text) {
    // By its length, as a refill gives its texts, so that a text shows the same either way.
    web_set_cell_text(nHandle, nRow, nColumn, text.data(), static_cast<int>(text.size()));
}

void JsSurface::SetRowState(int nHandle, int nRow, int nChecked, bool bSelected, bool bFocused) {
    web_set_row_state(nHandle, nRow, nChecked, bSelected ? 1 : 0, bFocused ? 1 : 0);
}

void JsSurface::RefillRows(int nHandle, const Refill& refill) {
    // What the page's script reads: the counts; for each old row whether it stays (-2), goes
    // (-1) or goes kept aside in a place; then for each row the row kept there (-1: a new one,
    // below -1: the row kept aside in place -2 - n) and its state, and for a new row its texts'
    // lengths. The texts are decoded once, all together.
    std::vector<int> rows;
    const auto nOld = static_cast<size_t>(refill.nOldRows);
    rows.reserve(3 + nOld + 2 * refill.rows.size() + refill.textEnds.size());
    rows.push_back(static_cast<int>(refill.rows.size()));
    rows.push_back(refill.nOldRows);
    rows.push_back(refill.nColumns);
    for (size_t j = 0; j < nOld; ++j)
        rows.push_back(refill.keptAside.size() == nOld ? refill.keptAside[j] : -1);
    for (const Refill::Row& row : refill.rows) {
        if (row.nKept >= 0)
            rows[3 + static_cast<size_t>(row.nKept)] = kStays;
    }
    size_t nText = 0;
    for (const Refill::Row& row : refill.rows) {
        rows.push_back(row.nKept >= 0 || row.nSpare < 0 ? row.nKept : -2 - row.nSpare);
        rows.push_back(StateOf(row));
        if (row.nKept >= 0 || row.nSpare >= 0)
            continue;
        for (int nColumn = 0; nColumn < refill.nColumns; ++nColumn, ++nText) {
            const size_t nStart = nText ? refill.textEnds[nText - 1] : 0;
            rows.push_back(Utf16Length(
                std::string_view(refill.texts).substr(nStart, refill.textEnds[nText] - nStart)));
        }
    }
    web_refill_rows(nHandle, rows.data(), refill.texts.data(),
                    static_cast<int>(refill.texts.size()));
}

ListGeometry JsSurface::ListView(int nHandle) {
    int view[3] = {1, 0, 1};
    web_list_view(nHandle, view);
    ListGeometry geometry;
    geometry.nRowsPerPage = view[0];
    geometry.nTopRow = view[1];
    geometry.nColumnsPerPage = view[2];
    return geometry;
}

int JsSurface::FittedColumnWidth(int nHandle, int nColumn) {
    return web_fitted_width(nHandle, nColumn);
}
