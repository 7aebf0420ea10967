#pragma once

// The system's side of the click benchmark: a real dialog window, shown, and a click as the
// mouse sends it, timed to the runeword list painted.
namespace bench_native {

// Shows the dialog and paints it once.
void Show(void* hDlg);
struct ClickTimes {
    double handled = 0; // ms until the click's messages were handled
    double painted = 0; // ms until the lists were painted too
};

// A left click on the check box of this row of the list with this id, until that list and
// the list with the other id are painted.
[[nodiscard]] ClickTimes TimeCheckBoxClick(void* hDlg, int nListID, int nRow, int nPaintedListID);
[[nodiscard]] int RowCount(void* hDlg, int nListID);

} // namespace bench_native
