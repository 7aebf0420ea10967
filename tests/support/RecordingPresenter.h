#pragma once

#include "CDialog.h"
#include "CWinApp.h"
#include "Presenter.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A presenter without a screen: it records message boxes and help requests, and runs a
// dialog's modal loop as a script of actions.
class RecordingPresenter : public CPresenter {
public:
    struct Box {
        std::string caption;
        std::string text;
        UINT type;
    };

    // Installs itself on the application for its lifetime.
    RecordingPresenter() : m_pApp(AfxGetApp()) {
        if (m_pApp) {
            m_pPrevious = m_pApp->GetPresenter();
            m_pApp->SetPresenter(this);
        }
    }
    ~RecordingPresenter() override {
        if (m_pApp)
            m_pApp->SetPresenter(m_pPrevious);
    }
    RecordingPresenter(const RecordingPresenter&) = delete;
    RecordingPresenter& operator=(const RecordingPresenter&) = delete;

    int MessageBox(CWnd*, const CString& strText, const CString& strCaption, UINT nType) override {
        boxes.push_back({std::string(strCaption.str()), std::string(strText.str()), nType});
        return IDOK;
    }
    void RunModalLoop(CDialog& dlg) override {
        ++modalLoops;
        if (script)
            script(dlg);
        // A loop that was never ended would wait forever; the script must end it.
        if (!dlg.IsEnded())
            unendedLoops++;
    }
    void EndModalLoop(CDialog&) override { ++endRequests; }
    void ShowHelp(const CString& strHelpFile) override {
        helpFiles.emplace_back(strHelpFile.str());
    }

    std::vector<Box> boxes;
    std::vector<std::string> helpFiles;
    std::function<void(CDialog&)> script;
    int modalLoops = 0;
    int endRequests = 0;
    int unendedLoops = 0;

private:
    CWinApp* m_pApp;
    CPresenter* m_pPrevious = nullptr;
};

} // namespace testing_support
