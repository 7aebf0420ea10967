#pragma once

#include "DialogMetrics.h"
#include "WindowBinding.h"

#include <QTextEdit>

// A text box showing its window's text: read-only, multi-line and centred as its styles ask,
// wrapping long lines, without scroll bars.
class EditWidget : public QTextEdit, public WindowBinding {
    Q_OBJECT

public:
    EditWidget(CWnd& edit, const DialogMetrics& metrics, QWidget* parent);

private:
    void OnWindowTextChanged(CWnd&) override;
    void OnWindowStyleChanged(CWnd&) override;
    void OnWindowMoved(CWnd&) override;

    void followText();
    void followStyle();

    DialogMetrics m_metrics;
};
