#pragma once

#include "CDialog.h"
#include "DialogMetrics.h"
#include "WindowBinding.h"

#include <QWidget>

#include <vector>

// A dialog of the layer as a top-level window: one widget per control at its mapped place, in
// template order, which is also the order Tab walks. The dialog manager's keys are decided here
// before any control sees them: Enter presses the focused push button or else the default one,
// Escape is IDCANCEL, F1 is ID_HELP, the close box (or Alt+F4) is WM_CLOSE, and while a push
// button has the focus a plain letter is a mnemonic, as with Alt.
class QtDialogView : public QWidget, public WindowBinding {
    Q_OBJECT

public:
    QtDialogView(CDialog& dlg, const QFont& font, QWidget* parent = nullptr);
    ~QtDialogView() override;

    [[nodiscard]] CDialog* dialog() const;
    [[nodiscard]] const DialogMetrics& metrics() const { return m_metrics; }
    // The widget of each control, in template order.
    [[nodiscard]] const std::vector<QWidget*>& controlWidgets() const { return m_controls; }
    // The widget of the first control with this id, or null.
    [[nodiscard]] QWidget* controlWidget(int nID) const;

    // Shows the window centred on the work area of its screen, with the focus where the
    // dialog's set-up left it.
    void showCentred();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnWindowTextChanged(CWnd&) override;
    void OnWindowIconChanged(CWnd&) override;
    void OnWindowMoved(CWnd&) override;
    void OnWindowDestroying(CWnd&) override;

    void createControls();
    void followFrame();
    [[nodiscard]] bool handleDialogKey(const QKeyEvent& key);
    // A letter typed while a push button has the focus presses the button it is the mnemonic of.
    [[nodiscard]] bool pressButtonOfPlainLetter(const QKeyEvent& key);
    void pressDefaultButton();
    void sendCommand(int nID);

    DialogMetrics m_metrics;
    std::vector<QWidget*> m_controls;
    std::vector<int> m_controlIDs;
};
