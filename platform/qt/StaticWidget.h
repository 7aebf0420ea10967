#pragma once

#include "DialogMetrics.h"
#include "WindowBinding.h"

#include <QLabel>

// A label showing its window's text, centred as SS_CENTER and SS_CENTERIMAGE ask.
class StaticWidget : public QLabel, public WindowBinding {
    Q_OBJECT

public:
    StaticWidget(CWnd& label, const DialogMetrics& metrics, QWidget* parent);

private:
    void OnWindowTextChanged(CWnd&) override;
    void OnWindowStyleChanged(CWnd&) override;
    void OnWindowMoved(CWnd&) override;

    void followStyle();

    DialogMetrics m_metrics;
};
