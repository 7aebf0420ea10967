#pragma once

// One thing the user did on the page, as the page queues it for the modal loop. The numbers
// and what each field means are in PageConstants.def, shared with the page's script.
struct WebEvent {
    enum Type : int {
#define PAGE_EVENT(name, value) name = (value),
#include "PageConstants.def"
    };
    // Where on a list a press landed and with which button (nFlags of a RowPress).
    enum Press : int {
#define PAGE_PRESS(name, value) k##name = (value),
#include "PageConstants.def"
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
