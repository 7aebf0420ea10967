/*
 * Shows one edit control's text and styles in a Qt text box. Changes flow one way, from the window
 * to the widget: each notification rereads what it affects through boundWindow(), and without a
 * window nothing is updated.
 */
#include "EditWidget.h"

#include "QtDisplayText.h"
#include "WindowAppearance.h"

#include <QTextOption>

EditWidget::EditWidget(CWnd& edit, const DialogMetrics& metrics, QWidget* parent)
    : QTextEdit(parent), WindowBinding(edit), m_metrics(metrics) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    applyWindowEdge(*this, edit);
    followStyle();
    followText();
}

void EditWidget::OnWindowTextChanged(CWnd&) {
    followText();
}

// The text is read again because ES_MULTILINE decides whether CR LF pairs become line breaks.
void EditWidget::OnWindowStyleChanged(CWnd&) {
    followStyle();
    followText();
}

void EditWidget::OnWindowMoved(CWnd&) {
    followStyle();
}

void EditWidget::followText() {
    if (const CWnd* pEdit = boundWindow()) {
        const bool bMultiline = (pEdit->GetStyle() & ES_MULTILINE) != 0;
        const CString& text = pEdit->GetWindowText();
        setPlainText(bMultiline ? displayMultilineText(text) : displayText(text));
    }
}

void EditWidget::followStyle() {
    const CWnd* pEdit = boundWindow();
    if (!pEdit)
        return;
    followWindowPlacement(*this, *pEdit, m_metrics);
    const DWORD dwStyle = pEdit->GetStyle();
    setReadOnly((dwStyle & ES_READONLY) != 0);
    // This has to follow setReadOnly, which sets interaction flags of its own; the keyboard flag
    // lets a read-only text be selected without a mouse.
    if (isReadOnly())
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Start from the document's current option, so that settings other than alignment and wrapping
    // survive.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment((dwStyle & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode((dwStyle & ES_MULTILINE) ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                : QTextOption::NoWrap);
    document()->setDefaultTextOption(option);
}
