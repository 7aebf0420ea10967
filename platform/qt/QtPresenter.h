#pragma once

#include "Presenter.h"

#include <QFont>

#include <vector>

class QtDialogView;
class QEventLoop;

// Draws the layer's dialogs with Qt Widgets and runs their modal loops; message boxes become
// real modal boxes and help opens in the user's browser. Needs a QApplication.
class QtPresenter : public CPresenter {
public:
    QtPresenter();
    ~QtPresenter() override;
    QtPresenter(const QtPresenter&) = delete;
    QtPresenter& operator=(const QtPresenter&) = delete;

    int MessageBox(CWnd* pOwner, const CString& strText, const CString& strCaption,
                   UINT nType) override;
    void RunModalLoop(CDialog& dlg) override;
    void EndModalLoop(CDialog& dlg) override;
    void ShowHelp(const CString& strHelpFile) override;

    // The window of a dialog whose modal loop runs, or null.
    [[nodiscard]] QtDialogView* windowOf(const CDialog& dlg) const;

private:
    // The window of the modal run whose dialog is this window, or null.
    [[nodiscard]] QtDialogView* windowOf(const CWnd* pWnd) const;

    struct ModalRun {
        CDialog* pDialog;
        QtDialogView* pWindow;
        QEventLoop* pLoop;
    };

    [[nodiscard]] QFont fontFor(const CDialog& dlg) const;
    [[nodiscard]] QWidget* ownerWindow(const CWnd* pOwner) const;

    std::vector<ModalRun> m_runs;
};
