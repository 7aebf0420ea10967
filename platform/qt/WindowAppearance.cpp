/*
 * Carries a window's rectangle, style bits and edge over to the Qt widget showing it, remembering
 * nothing between calls.
 */
#include "WindowAppearance.h"

#include "DialogMetrics.h"

#include <QFrame>

void followWindowPlacement(QWidget& widget, const CWnd& wnd, const DialogMetrics& metrics) {
    widget.setGeometry(metrics.toPixels(wnd.GetWindowRect()));
    widget.setEnabled((wnd.GetStyle() & WS_DISABLED) == 0);
    widget.setVisible((wnd.GetStyle() & WS_VISIBLE) != 0);
    // Overwrites the widget's earlier policy, so a widget that needs another one must set it after
    // this call.
    widget.setFocusPolicy(focusPolicyFor(wnd));
}

Qt::FocusPolicy focusPolicyFor(const CWnd& wnd) {
    // A control without a tab stop still takes the focus when clicked.
    return (wnd.GetStyle() & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

void applyWindowEdge(QFrame& frame, const CWnd& wnd) {
    const DWORD dwExStyle = wnd.GetExStyle();
    // With both edge styles set, the client edge wins.
    if (dwExStyle & WS_EX_CLIENTEDGE) {
        frame.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    } else if (dwExStyle & WS_EX_STATICEDGE) {
        frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame.setLineWidth(1);
    } else {
        frame.setFrameStyle(QFrame::NoFrame);
    }
}
