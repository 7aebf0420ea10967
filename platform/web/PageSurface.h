#pragma once

#include "ListNavigation.h"

#include <string>
#include <vector>

// The page a dialog is drawn on: real elements, made and changed one call at a time. A control
// is named by its place in the dialog's tab order, its handle. Texts are UTF-8, decoded for
// display already. Positions and sizes are in the page's CSS pixels.
class PageSurface {
public:
    enum class Kind {
#define PAGE_KIND(name, value) name = (value),
#include "PageConstants.def"
    };

    struct Control {
        Kind kind = Kind::Other;
        int nLeft = 0, nTop = 0, nWidth = 0, nHeight = 0;
        std::string text;
        // The letter the text underlines (a position in text's characters), or -1.
        int nMnemonicAt = -1;
        std::string accessibleName;
        bool bTabStop = false;
        bool bDisabled = false;
        bool bHidden = false;
        bool bDefaultButton = false;
        bool bCentred = false;
        bool bSunken = false;
        // Lists: rows flow into columns; rows have check boxes; a header row is shown; rows are
        // whole-row cells of a grid rather than options of a list box.
        bool bListMode = false;
        bool bCheckBoxes = false;
        bool bHeader = false;
        bool bGrid = false;
        // A list that never scrolls: all its rows are fitted into its area.
        bool bNoScroll = false;
        // In hundredths of a pixel, so that rows add up to the list's height.
        int nRowHeight = 0;
    };

    struct Column {
        std::string heading;
        int nWidth = 0;
    };

    virtual ~PageSurface() = default;

    // The font's base units on this page: the average width of the 52 letters and the height.
    virtual void MeasureFont(const std::string& face, int nPointSize, double& averageWidth,
                             double& height) = 0;

    virtual void CreateDialogFrame(const std::string& caption, int nWidth, int nHeight,
                                   const std::string& fontFace, int nPointSize, bool bCloseBox) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The title bar's icon, the page's own picture of the program's icon, shown or not.
    virtual void SetIcon(bool bShown) = 0;
    virtual void DestroyDialogFrame() = 0;

    virtual void CreateControl(int nHandle, const Control& control) = 0;
    virtual void SetControlText(int nHandle, const std::string& text, int nMnemonicAt) = 0;
    virtual void SetControlState(int nHandle, bool bDisabled, bool bHidden) = 0;
    virtual void MoveControl(int nHandle, int nLeft, int nTop, int nWidth, int nHeight) = 0;
    virtual void FocusControl(int nHandle) = 0;

    virtual void SetColumns(int nHandle, const std::vector<Column>& columns) = 0;
    virtual void InsertRow(int nHandle, int nRow) = 0;
    virtual void RemoveRow(int nHandle, int nRow) = 0;
    virtual void ClearRows(int nHandle) = 0;
    virtual void SetCellText(int nHandle, int nRow, int nColumn, const std::string& text) = 0;
    // nChecked: 1 checked, 0 unchecked, -1 no check box.
    virtual void SetRowState(int nHandle, int nRow, int nChecked, bool bSelected,
                             bool bFocused) = 0;
    // In list mode the first column's width is the width of every column the rows flow into.
    // How the list is scrolled: the whole rows it shows at once (a column's rows in list mode),
    // its top row and the whole columns it shows; nRows and bListMode are left to the caller.
    virtual ListGeometry ListView(int nHandle) = 0;
    // The width in pixels that shows the whole of the column's texts, its heading among them.
    virtual int FittedColumnWidth(int nHandle, int nColumn) = 0;
};
