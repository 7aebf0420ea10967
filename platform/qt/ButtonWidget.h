#pragma once

#include "DialogMetrics.h"
#include "WindowBinding.h"

#include <QPushButton>

// A push button. Every way a user presses it (a click, Space, its mnemonic, Enter from the
// dialog) sends BM_CLICK to its window, so that the dialog's message map hears BN_CLICKED.
class ButtonWidget : public QPushButton, public WindowBinding {
    Q_OBJECT

public:
    ButtonWidget(CWnd& button, const DialogMetrics& metrics, QWidget* parent);

    void press();

protected:
    bool event(QEvent* event) override;

private:
    void OnWindowTextChanged(CWnd&) override;
    void OnWindowStyleChanged(CWnd&) override;
    void OnWindowMoved(CWnd&) override;

    void followStyle();

    DialogMetrics m_metrics;
};
