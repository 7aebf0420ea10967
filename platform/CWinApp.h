#pragma once

#include "CCmdTarget.h"
#include "CString.h"

class CPresenter;
class CWnd;

// The application. Exactly one object exists, made during static initialisation; the entry
// point runs InitInstance and, when that returns FALSE, ends the program through ExitInstance.
class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const char* pszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();

    // Loads an icon of the module's resources; 0 when there is none of that id.
    [[nodiscard]] HICON LoadIcon(UINT nIDResource) const;

    void OnHelp();

    [[nodiscard]] CPresenter* GetPresenter() const { return m_pPresenter; }
    void SetPresenter(CPresenter* pPresenter) { m_pPresenter = pPresenter; }

    CWnd* m_pMainWnd = nullptr;
    // The name shown where the platform names the program; the executable's name by default.
    CString m_strAppName;
    CString m_strHelpFilePath;

    DECLARE_MESSAGE_MAP()

private:
    CPresenter* m_pPresenter = nullptr;
};

[[nodiscard]] CWinApp* AfxGetApp();

// The platform's entry point: names the application after the executable, runs it, and returns
// the process's exit code.
int AfxWinMain(int argc, char* argv[]);
