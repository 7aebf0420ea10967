#pragma once

#include "CDialog.h"
#include "DialogManager.h"
#include "DialogMetrics.h"
#include "WindowBinding.h"

#include <QElapsedTimer>
#include <QWidget>

#include <vector>

// A dialog of the layer as a top-level window: one widget per control at its mapped place, in
// template order, which is also the order Tab walks. Every key goes to the layer's dialog
// manager before any control sees it; what the manager leaves is the control's own.
class QtDialogView : public QWidget, public WindowBinding, private DialogHost {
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
    [[nodiscard]] QWidget* widgetOf(const CWnd& control) const;

    // What the dialog manager asks of the screen.
    [[nodiscard]] CWnd* FocusedControl() const override;
    void FocusControl(CWnd& control) override;
    [[nodiscard]] ListGeometry ViewOf(const CListCtrl& list) const override;
    [[nodiscard]] int FittedColumnWidth(const CListCtrl& list, int nColumn) const override;
    [[nodiscard]] double TypeAheadPauseMs() const override;

    DialogMetrics m_metrics;
    std::vector<QWidget*> m_controls;
    std::vector<CWnd*> m_windows;
    std::vector<int> m_controlIDs;
    DialogManager m_manager;
    // When each key came, for type-ahead.
    QElapsedTimer m_clock;
};
