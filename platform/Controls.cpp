/*
 * Turns a BM_CLICK sent to a button into a WM_COMMAND at its parent; every other message gets the
 * base window's default processing.
 */
#include "Controls.h"

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == BM_CLICK) {
        if (CWnd* pParent = GetParent()) {
            pParent->SendMessage(WM_COMMAND,
                                 MAKEWPARAM(static_cast<UINT>(GetDlgCtrlID()), BN_CLICKED),
                                 reinterpret_cast<LPARAM>(this));
        }
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
