#include "ButtonWidget.h"

#include "QtDisplayText.h"
#include "WindowAppearance.h"

#include <QShortcutEvent>

ButtonWidget::ButtonWidget(CWnd& button, const DialogMetrics& metrics, QWidget* parent)
    : QPushButton(parent), WindowBinding(button), m_metrics(metrics) {
    // The dialog decides what Enter does; Qt's own default-button handling stays out of it.
    setAutoDefault(false);
    setText(displayText(button.GetWindowText()));
    followStyle();
    connect(this, &QPushButton::clicked, this, &ButtonWidget::press);
}

void ButtonWidget::press() {
    if (CWnd* pButton = boundWindow())
        pButton->SendMessage(BM_CLICK);
}

bool ButtonWidget::event(QEvent* event) {
    // The mnemonic presses the button at once and leaves the focus where it was, as a dialog
    // does, rather than after Qt's animated click. A letter that several controls share only
    // moves the focus among them.
    if (event->type() == QEvent::Shortcut) {
        if (static_cast<QShortcutEvent*>(event)->isAmbiguous())
            setFocus(Qt::ShortcutFocusReason);
        else
            press();
        return true;
    }
    return QPushButton::event(event);
}

void ButtonWidget::OnWindowTextChanged(CWnd& button) {
    setText(displayText(button.GetWindowText()));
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
