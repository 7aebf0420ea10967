#pragma once

#include <string>

// The system's side of the bridge tests: what a control of a system dialog shows, and the
// messages a mouse click or a key press sends it. Controls are found by id.
namespace probe {

[[nodiscard]] int RowCount(void* hDlg, int nID);
[[nodiscard]] std::u16string RowText(void* hDlg, int nID, int nRow, int nColumn);
[[nodiscard]] bool IsChecked(void* hDlg, int nID, int nRow);
[[nodiscard]] bool IsSelected(void* hDlg, int nID, int nRow);
[[nodiscard]] int FocusedRow(void* hDlg, int nID);
[[nodiscard]] std::u16string Text(void* hDlg, int nID);
[[nodiscard]] bool IsEnabled(void* hDlg, int nID);
// What a screen reader hears for the control, through the system's accessibility client call;
// "?" when the system gives no accessible object.
[[nodiscard]] std::u16string AccessibleName(void* hDlg, int nID);

// Shows the dialog without activating it and paints it, so that nothing waits to be painted.
void ShowPainted(void* hDlg);
// Whether some of the control waits to be painted again.
[[nodiscard]] bool WaitsForPaint(void* hDlg, int nID);

// The dialog's DPI, by which design pixels become its own.
[[nodiscard]] int Dpi(void* hDlg);
[[nodiscard]] int ColumnWidth(void* hDlg, int nID, int nColumn);
// What a drag of the column's right edge ends with.
void DragColumnEdge(void* hDlg, int nID, int nColumn, int nWidth);

void ClickCheckBox(void* hDlg, int nID, int nRow);
void ClickRow(void* hDlg, int nID, int nRow);
void RightClickCheckBox(void* hDlg, int nID, int nRow);
void ClickBelowRows(void* hDlg, int nID);
// A key's WM_KEYDOWN and WM_CHAR, as the modal loop hands them to the focused list.
void PressDown(void* hDlg, int nID);
void PressSpace(void* hDlg, int nID);
void PressButton(void* hDlg, int nID);

} // namespace probe
