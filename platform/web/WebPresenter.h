#pragma once

#include "JsSurface.h"
#include "Presenter.h"

#include <string>
#include <vector>

class WebDialogView;

// Draws the layer's dialogs as elements of the page and runs their modal loops on the page's
// events; a message box is a modal box of the page, and help opens in a new tab. The modal
// loop waits on the page's promises, so the program's calls return only when the user has
// answered, as on the desktop.
class WebPresenter : public CPresenter {
public:
    WebPresenter() = default;
    ~WebPresenter() override = default;
    WebPresenter(const WebPresenter&) = delete;
    WebPresenter& operator=(const WebPresenter&) = delete;

    int MessageBox(CWnd* pOwner, const CString& strText, const CString& strCaption,
                   UINT nType) override;
    void RunModalLoop(CDialog& dlg) override;
    void EndModalLoop(CDialog& dlg) override;
    void ShowHelp(const CString& strHelpFile) override;

    // The folder of the user's files that the program should start again in, once; 0: none.
    [[nodiscard]] int TakeRequestedFolder();

private:
    struct ModalRun {
        CDialog* pDialog;
        bool bEnded;
        WebDialogView* pView;
    };

    JsSurface m_surface;
    std::vector<ModalRun> m_runs;
    int m_nRequestedFolder = 0;
};
