#pragma once

// One thing the user did on the page, as the page queues it for the modal loop.
struct WebEvent {
    enum Type : int {
        None = 0,
        // A click on a button: nHandle.
        Click = 1,
        // A press on a list: nHandle, nRow (-1: below the rows), nFlags 1 when on its check box.
        RowPress = 2,
        // A key: nHandle has the focus (-1: none), nKey, nModifiers, nChar (0: not printable).
        Key = 3,
        // The focus went to nHandle by the mouse.
        Focus = 4,
        // The title bar's close box.
        Close = 5,
        // The user's files are in a fresh working folder, number nRow.
        OpenFolder = 6,
        // The modal loop was ended.
        Ended = 7,
        // A column divider of list nHandle dragged: column nRow to nKey pixels wide.
        ColumnWidth = 8,
        // A column divider double-clicked: column nRow's widest text is nKey pixels wide.
        ColumnFit = 9,
    };
    int nType = None;
    int nHandle = -1;
    int nRow = -1;
    int nKey = 0;
    int nModifiers = 0;
    int nChar = 0;
    int nFlags = 0;
    double timeMs = 0;
};
