/*
 * Shows a window's text in a QLabel: the constructor copies edge, text and style, and the observer
 * callbacks refresh all but the edge afterwards.
 */
#include "StaticWidget.h"

#include "QtDisplayText.h"
#include "WindowAppearance.h"

StaticWidget::StaticWidget(CWnd& label, const DialogMetrics& metrics, QWidget* parent)
    : QLabel(parent), WindowBinding(label), m_metrics(metrics) {
    setTextFormat(Qt::PlainText);
    applyWindowEdge(*this, label);
    setText(displayTextWithoutMnemonic(label.GetWindowText()));
    followStyle();
}

void StaticWidget::OnWindowTextChanged(CWnd& label) {
    setText(displayTextWithoutMnemonic(label.GetWindowText()));
}

void StaticWidget::OnWindowStyleChanged(CWnd&) {
    followStyle();
}

void StaticWidget::OnWindowMoved(CWnd&) {
    followStyle();
}

void StaticWidget::followStyle() {
    const CWnd* pLabel = boundWindow();
    // The window may be destroyed before the widget.
    if (!pLabel)
        return;
    // This call also sets a focus policy from the window's tab stop style, so NoFocus has to come
    // after it.
    followWindowPlacement(*this, *pLabel, m_metrics);
    // A label is never a stop on the way through the dialog.
    setFocusPolicy(Qt::NoFocus);
    const DWORD dwStyle = pLabel->GetStyle();
    Qt::Alignment alignment = (dwStyle & SS_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    alignment |= (dwStyle & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
    setAlignment(alignment);
}
