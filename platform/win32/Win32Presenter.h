#pragma once

#include "Presenter.h"

#include <memory>
#include <vector>

class Win32DialogView;

// Shows the layer's dialogs as the system's own dialogs and runs their modal loops with the
// system's dialog manager; message boxes are the system's, and help opens with the shell.
class Win32Presenter : public CPresenter {
public:
    Win32Presenter();
    ~Win32Presenter() override;
    Win32Presenter(const Win32Presenter&) = delete;
    Win32Presenter& operator=(const Win32Presenter&) = delete;

    int MessageBox(CWnd* pOwner, const CString& strText, const CString& strCaption,
                   UINT nType) override;
    void RunModalLoop(CDialog& dlg) override;
    void EndModalLoop(CDialog& dlg) override;
    void ShowHelp(const CString& strHelpFile) override;

private:
    [[nodiscard]] Win32DialogView* RunOf(const CWnd* pWnd) const;

    // The dialogs whose modal loops run, the innermost last.
    std::vector<Win32DialogView*> m_runs;
};
