#pragma once

#include "ListNavigation.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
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

    // A list's rows drawn again in one go: row by row, the row it showed before that stays
    // there (the rows kept keep their order) or a new row with its texts; every row shown
    // before and not kept goes.
    struct Refill {
        struct Row {
            int nKept = -1; // the row shown before, or -1: a new row
            // nChecked: 1 checked, 0 unchecked, -1 no check box.
            int nChecked = -1;
            bool bSelected = false;
            bool bFocused = false;
            // Whether the state differs from what the row shows (a new row shows no check box,
            // no selection and no focus).
            bool bStateChanged = false;
            // A new row: the place of the row kept aside that it is, whose texts it shows
            // already, or -1: its texts follow.
            int nSpare = -1;
        };
        int nOldRows = 0;
        // For each row shown before that goes, the place it is kept aside in, or -1: none.
        // Empty: none is kept. Only for a page that keeps rows aside (KeepsSpareRows).
        std::vector<int> keptAside;
        // Texts per new row, one for each column, in the rows' order.
        int nColumns = 1;
        std::vector<Row> rows;
        // The new rows' texts one after the other, but for rows kept aside; textEnds has where
        // each one ends.
        std::string texts;
        std::vector<size_t> textEnds;

        void AddText(std::string_view text) {
            texts.append(text);
            textEnds.push_back(texts.size());
        }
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
    // Whether the page keeps rows a refill takes away in the places it is given (keptAside) for
    // the new rows of later ones (nSpare).
    [[nodiscard]] virtual bool KeepsSpareRows() const {
        return false;
    }
    // What a page that takes the rows one at a time is given: the same change, row by row. It
    // keeps no rows aside.
    virtual void RefillRows(int nHandle, const Refill& refill) {
        const bool bAnyKept = std::any_of(refill.rows.begin(), refill.rows.end(),
                                          [](const Refill::Row& row) { return row.nKept >= 0; });
        // Nothing stays: the list is built anew.
        if (!bAnyKept && refill.nOldRows > 0)
            ClearRows(nHandle);
        int nOld = bAnyKept ? 0 : refill.nOldRows; // the first old row not kept or gone yet
        size_t nText = 0;
        for (size_t i = 0; i < refill.rows.size(); ++i) {
            const Refill::Row& row = refill.rows[i];
            const int nRow = static_cast<int>(i);
            if (row.nKept < 0) {
                InsertRow(nHandle, nRow);
                // A new row's cells are empty already: the first is drawn, the others when
                // not empty.
                for (int nColumn = 0; nColumn < refill.nColumns; ++nColumn, ++nText) {
                    const size_t nStart = nText ? refill.textEnds[nText - 1] : 0;
                    const size_t nEnd = refill.textEnds[nText];
                    if (nColumn == 0 || nEnd > nStart)
                        SetCellText(nHandle, nRow, nColumn,
                                    refill.texts.substr(nStart, nEnd - nStart));
                }
            } else {
                for (; nOld < row.nKept; ++nOld)
                    RemoveRow(nHandle, nRow);
                ++nOld;
            }
            if (row.bStateChanged)
                SetRowState(nHandle, nRow, row.nChecked, row.bSelected, row.bFocused);
        }
        for (; nOld < refill.nOldRows; ++nOld)
            RemoveRow(nHandle, static_cast<int>(refill.rows.size()));
    }
    // In list mode the first column's width is the width of every column the rows flow into.
    // How the list is scrolled: the whole rows it shows at once (a column's rows in list mode),
    // its top row and the whole columns it shows; nRows and bListMode are left to the caller.
    virtual ListGeometry ListView(int nHandle) = 0;
    // The width in pixels that shows the whole of the column's texts, its heading among them.
    virtual int FittedColumnWidth(int nHandle, int nColumn) = 0;
};
