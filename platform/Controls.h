#pragma once

#include "CWnd.h"

// A push button: BM_CLICK (a click, a mnemonic, Enter on the default button) tells the parent
// with WM_COMMAND and BN_CLICKED.
class CButton : public CWnd {
public:
    [[nodiscard]] bool IsDefaultButton() const {
        return (GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    }

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A text box; the layer keeps its text, the presenter shows it.
class CEdit : public CWnd {};

// A label.
class CStatic : public CWnd {};
