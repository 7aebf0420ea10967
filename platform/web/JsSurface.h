/*
 * Passes the calls of a PageSurface on to the page's script, naming each control by its integer
 * handle. The class adds no data members of its own. Font measures, list geometry and fitted
 * widths come back from the script.
 */
#pragma once

#include "PageSurface.h"

// The page itself, through the functions of its script (script/).
class JsSurface : public PageSurface {
public:
    void MeasureFont(const std::string& face, int nPointSize, double& averageWidth,
                     double& height) override;
    void CreateDialogFrame(const std::string& caption, int nWidth, int nHeight,
                           const std::string& fontFace, int nPointSize, bool bCloseBox) override;
    void SetCaption(const std::string& caption) override;
    void SetIcon(bool bShown) override;
    void DestroyDialogFrame() override;
    void CreateControl(int nHandle, const Control& control) override;
    void SetControlText(int nHandle, const std::string& text, int nMnemonicAt) override;
    void SetControlState(int nHandle, bool bDisabled, bool bHidden) override;
    void MoveControl(int nHandle, int nLeft, int nTop, int nWidth, int nHeight) override;
    void FocusControl(int nHandle) override;
    void SetColumns(int nHandle, const std::vector<Column>& columns) override;
    void InsertRow(int nHandle, int nRow) override;
    void RemoveRow(int nHandle, int nRow) override;
    void ClearRows(int nHandle) override;
    void SetCellText(int nHandle, int nRow, int nColumn, const std::string& text) override;
    void SetRowState(int nHandle, int nRow, int nChecked, bool bSelected, bool bFocused) override;
    // The page keeps the rows a refill takes away for later ones.
    [[nodiscard]] bool KeepsSpareRows() const override { return true; }
    // Sent as one array of numbers and one run of text. textEnds needs an end for each cell of the
    // new rows only, row by row; keptAside counts only when it has one entry per old row.
    void RefillRows(int nHandle, const Refill& refill) override;
    ListGeometry ListView(int nHandle) override;
    int FittedColumnWidth(int nHandle, int nColumn) override;
};
