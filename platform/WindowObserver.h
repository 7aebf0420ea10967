#pragma once

#include "Types.h"

class CDC;
class CWnd;
class CListCtrl;
class CDialog;

// What a presenter hears about a window. Each call comes after the window's state is complete;
// nothing is reported that did not really change.
class CWndObserver {
public:
    virtual ~CWndObserver() = default;
    virtual void OnWindowTextChanged(CWnd&) {}
    virtual void OnWindowStyleChanged(CWnd&) {}
    virtual void OnWindowMoved(CWnd&) {}
    virtual void OnWindowIconChanged(CWnd&) {}
    // The window painted itself: what it drew, for a presenter to show.
    virtual void OnWindowPainted(CWnd&, const CDC&) {}
    // The window is about to go; it must not be touched after this returns.
    virtual void OnWindowDestroying(CWnd&) {}
};

// A list-view's model changes, bracketed so that a view can follow row by row. A new row has
// every text it was added with when OnRowInserted comes; texts set after that come one by one.
class CListCtrlObserver : public CWndObserver {
public:
    virtual void OnColumnsChanged(CListCtrl&) {}
    virtual void OnRowAboutToBeInserted(CListCtrl&, int /*nRow*/) {}
    virtual void OnRowInserted(CListCtrl&, int /*nRow*/) {}
    virtual void OnRowsAboutToBeCleared(CListCtrl&) {}
    virtual void OnRowsCleared(CListCtrl&) {}
    virtual void OnItemTextChanged(CListCtrl&, int /*nRow*/, int /*nColumn*/) {}
    virtual void OnItemStateChanged(CListCtrl&, int /*nRow*/, UINT /*nOldState*/,
                                    UINT /*nNewState*/) {}
};
