#pragma once

#include "DialogMetrics.h"
#include "WindowBinding.h"

#include <QPushButton>

// A push button. Every way a user presses it (a click, or Space, its mnemonic and Enter through
// the dialog manager) sends BM_CLICK to its window, so that the dialog's message map hears
// BN_CLICKED.
class ButtonWidget : public QPushButton, public WindowBinding {
    Q_OBJECT

public:
    ButtonWidget(CWnd& button, const DialogMetrics& metrics, QWidget* parent);

    void press();

private:
    void showText(const CWnd& button);
    void OnWindowTextChanged(CWnd&) override;
    void OnWindowStyleChanged(CWnd&) override;
    void OnWindowMoved(CWnd&) override;

    void followStyle();

    DialogMetrics m_metrics;
};
