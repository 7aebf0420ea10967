#include "ButtonWidget.h"

#include "QtDisplayText.h"
#include "WindowAppearance.h"

ButtonWidget::ButtonWidget(CWnd& button, const DialogMetrics& metrics, QWidget* parent)
    : QPushButton(parent), WindowBinding(button), m_metrics(metrics) {
    // The dialog decides what Enter does; Qt's own default-button handling stays out of it.
    setAutoDefault(false);
    showText(button);
    followStyle();
    connect(this, &QPushButton::clicked, this, &ButtonWidget::press);
}

void ButtonWidget::press() {
    if (CWnd* pButton = boundWindow())
        pButton->SendMessage(BM_CLICK);
}

void ButtonWidget::showText(const CWnd& button) {
    setText(displayText(button.GetWindowText()));
    // The letter stays underlined, but the layer's dialog manager takes it, not Qt's shortcuts.
    setShortcut(QKeySequence());
}

void ButtonWidget::OnWindowTextChanged(CWnd& button) {
    showText(button);
}

void ButtonWidget::OnWindowStyleChanged(CWnd&) {
    followStyle();
}

void ButtonWidget::OnWindowMoved(CWnd&) {
    followStyle();
}

void ButtonWidget::followStyle() {
    const CWnd* pButton = boundWindow();
    if (!pButton)
        return;
    followWindowPlacement(*this, *pButton, m_metrics);
    setDefault((pButton->GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
}
