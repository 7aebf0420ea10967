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
    }
    void InsertRow(int nHandle, int nRow) override {
        auto& rows = controls[nHandle].rows;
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
        ++clears;
    }
    void SetCellText(int nHandle, int nRow, int nColumn, const std::string& text) override {
        auto& cells = controls[nHandle].rows.at(static_cast<size_t>(nRow)).cells;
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
    ListGeometry ListView(int) override {
        ListGeometry geometry;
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
    int rowsInserted = 0;
    int rowsRemoved = 0;
    int clears = 0;
};
