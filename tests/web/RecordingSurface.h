/*
 * Plays the browser page in memory: the view under test draws through the PageSurface calls, and
 * tests compare the state kept here, by control handle, with the dialog's own lists. Counters and
 * rowStateCalls tell how that state was reached, such as rows inserted against rows reused;
 * nothing here resets them, so a test zeroes them before the step it measures. Refills go through
 * the base class or, with bKeepsSpares set, through rows kept aside in spares.
 */
#pragma once

#include "PageSurface.h"

#include <map>
#include <string>
#include <vector>

// A page that remembers what the presenter drew on it, and each call that drew a row.
class RecordingSurface : public PageSurface {
public:
    struct Row {
        std::vector<std::string> cells;
        // Stays -1 until a state is drawn, which tells such a row from an unticked one, drawn with
        // 0.
        int nChecked = -1;
        bool bSelected = false;
        bool bFocused = false;
    };
    struct Drawn {
        Control control;
        std::vector<Row> rows;
        std::vector<Column> columns;
    };

    void MeasureFont(const std::string&, int, double& averageWidth, double& height) override {
        // A dialog unit is a quarter of the average width and an eighth of the height, so the 450
        // x 330 template gives 450 * 7.5 / 4 = 843.75 and 330 * 13 / 8 = 536.25, the 844 x 536
        // frame the layout test expects.
        averageWidth = 7.5; // base units 7.5 x 13: 1.25 times as wide as designed
        height = 13;
    }
    void CreateDialogFrame(const std::string& text, int nWidth, int nHeight, const std::string&,
                           int, bool) override {
        caption = text;
        frameWidth = nWidth;
        frameHeight = nHeight;
    }
    void SetCaption(const std::string& text) override { caption = text; }
    void SetIcon(bool bShown) override { bIconShown = bShown; }
    void DestroyDialogFrame() override { controls.clear(); }
    void CreateControl(int nHandle, const Control& control) override {
        // Replaces only the control's description; rows and columns already recorded under the
        // handle stay.
        controls[nHandle].control = control;
    }
    void SetControlText(int nHandle, const std::string& text, int nMnemonicAt) override {
        controls[nHandle].control.text = text;
        controls[nHandle].control.nMnemonicAt = nMnemonicAt;
    }
    void SetControlState(int nHandle, bool bDisabled, bool bHidden) override {
        controls[nHandle].control.bDisabled = bDisabled;
        controls[nHandle].control.bHidden = bHidden;
    }
    void MoveControl(int nHandle, int nLeft, int nTop, int nWidth, int nHeight) override {
        Control& control = controls[nHandle].control;
        control.nLeft = nLeft;
        control.nTop = nTop;
        control.nWidth = nWidth;
        control.nHeight = nHeight;
    }
    void FocusControl(int nHandle) override { focus = nHandle; }
    void SetColumns(int nHandle, const std::vector<Column>& columns) override {
        controls[nHandle].columns = columns;
        // Rows kept aside hold cells for the old columns, so none of them may be brought back
        // after this.
        spares.erase(nHandle);
    }
    void InsertRow(int nHandle, int nRow) override {
        auto& rows = controls[nHandle].rows;
        // nRow may equal the number of rows, which appends; anything beyond that is out of range
        // for the iterator.
        rows.insert(rows.begin() + nRow, Row{});
        ++rowsInserted;
    }
    void RemoveRow(int nHandle, int nRow) override {
        auto& rows = controls[nHandle].rows;
        rows.erase(rows.begin() + nRow);
        ++rowsRemoved;
    }
    void ClearRows(int nHandle) override {
        controls[nHandle].rows.clear();
        // Emptying a list counts as one clear and adds nothing to rowsRemoved, so tests can tell
        // it from taking rows away singly.
        ++clears;
    }
    void SetCellText(int nHandle, int nRow, int nColumn, const std::string& text) override {
        auto& cells = controls[nHandle].rows.at(static_cast<size_t>(nRow)).cells;
        // Cells grow on demand: text for column 2 of a new row makes three cells, the first two
        // empty. A row that does not exist throws from at() above.
        if (cells.size() <= static_cast<size_t>(nColumn))
            cells.resize(static_cast<size_t>(nColumn) + 1);
        cells[static_cast<size_t>(nColumn)] = text;
    }
    void SetRowState(int nHandle, int nRow, int nChecked, bool bSelected, bool bFocused) override {
        Row& row = controls[nHandle].rows.at(static_cast<size_t>(nRow));
        row.nChecked = nChecked;
        row.bSelected = bSelected;
        row.bFocused = bFocused;
        rowStateCalls.push_back({nHandle, nRow});
    }
    [[nodiscard]] bool KeepsSpareRows() const override { return bKeepsSpares; }
    // As the page does it when it keeps rows aside: a row taken from its place shows the texts
    // it was kept with, so that one given the wrong place shows the wrong texts.
    void RefillRows(int nHandle, const Refill& refill) override {
        if (!bKeepsSpares) {
            PageSurface::RefillRows(nHandle, refill);
            return;
        }
        auto& rows = controls[nHandle].rows;
        auto& kept = spares[nHandle];
        // keptAside[j] is the place where present row j is to be kept, or negative if it is not.
        // This pass must come before the rows are built, because a row that moves is put aside and
        // taken back within one refill. Only its texts are kept; its tick, selection and focus are
        // reset.
        for (size_t j = 0; j < refill.keptAside.size(); ++j) {
            if (refill.keptAside[j] >= 0) {
                Row& row = kept[refill.keptAside[j]];
                row.cells = rows.at(j).cells;
                row.nChecked = -1;
                row.bSelected = row.bFocused = false;
            }
        }
        // Built apart from the old list, since nKept is an index into the rows as they were before
        // the refill.
        std::vector<Row> fresh;
        size_t nText = 0;
        for (const Refill::Row& row : refill.rows) {
            if (row.nKept >= 0) {
                fresh.push_back(rows.at(static_cast<size_t>(row.nKept)));
            } else if (row.nSpare >= 0) {
                // A spare is used up when taken. A place with nothing in it yields a marker text,
                // so the comparison with the list fails visibly.
                const auto it = kept.find(row.nSpare);
                fresh.push_back(it == kept.end() ? Row{{"(no row kept aside here)"}} : it->second);
                if (it != kept.end())
                    kept.erase(it);
                ++rowsReused;
            } else {
                Row added;
                // The new rows' texts lie end to end in one string, and textEnds holds where each
                // stops; nText runs on from one new row to the next. With texts "Oneshort" and
                // ends 3 and 8, the cells are "One" and "short".
                for (int nColumn = 0; nColumn < refill.nColumns; ++nColumn, ++nText) {
                    const size_t nStart = nText ? refill.textEnds[nText - 1] : 0;
                    added.cells.push_back(
                        refill.texts.substr(nStart, refill.textEnds[nText] - nStart));
                }
                fresh.push_back(added);
                ++rowsInserted;
            }
            // Without a change, a row left in place keeps its state, while a spare or new one
            // stays unticked at -1, unselected and unfocused. States set here do not enter
            // rowStateCalls.
            if (row.bStateChanged) {
                fresh.back().nChecked = row.nChecked;
                fresh.back().bSelected = row.bSelected;
                fresh.back().bFocused = row.bFocused;
            }
        }
        rows = std::move(fresh);
    }
    ListGeometry ListView(int) override {
        ListGeometry geometry;
        // Sets how far Right steps in list mode: from row 1 the focus goes to row 12.
        geometry.nRowsPerPage = 11;
        geometry.nTopRow = topRow;
        geometry.nColumnsPerPage = 3;
        return geometry;
    }
    int FittedColumnWidth(int, int nColumn) override { return 40 + 10 * nColumn; }

    std::string caption;
    bool bIconShown = false;
    int frameWidth = 0;
    int frameHeight = 0;
    std::map<int, Drawn> controls;
    int focus = -1;
    int topRow = 0;
    std::vector<std::pair<int, int>> rowStateCalls;
    // Whether rows a refill takes away are kept aside, as the page keeps them, by list and place.
    bool bKeepsSpares = false;
    // The outer key is the list's handle, the inner one the place a refill named in keptAside.
    std::map<int, std::map<int, Row>> spares;
    int rowsReused = 0;
    int rowsInserted = 0;
    int rowsRemoved = 0;
    int clears = 0;
};
