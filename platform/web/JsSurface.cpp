#include "JsSurface.h"

#include "PageBridge.h"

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
    web_set_cell_text(nHandle, nRow, nColumn, text.c_str());
}

void JsSurface::SetRowState(int nHandle, int nRow, int nChecked, bool bSelected, bool bFocused) {
    web_set_row_state(nHandle, nRow, nChecked, bSelected ? 1 : 0, bFocused ? 1 : 0);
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
