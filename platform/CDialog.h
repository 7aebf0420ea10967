#pragma once

#include "CWnd.h"

class CDialog;

// What DoDataExchange is given; the program binds no control, so it carries only the direction.
class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
        : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}
    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
};

// A dialog built from a template of the module's resources. Create builds the window and its
// controls and delivers WM_INITDIALOG without showing anything; DoModal also runs the modal loop
// through the presenter, and destroys the window when the dialog has ended.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    INT_PTR DoModal();
    void EndDialog(int nResult);

    [[nodiscard]] UINT GetTemplateID() const { return m_nIDTemplate; }
    [[nodiscard]] bool IsEnded() const { return m_bEnded; }
    [[nodiscard]] INT_PTR GetModalResult() const { return m_nModalResult; }
    // What OnInitDialog answered: TRUE lets the focus go to the first control with a tab stop.
    [[nodiscard]] BOOL GetInitDialogResult() const { return m_bInitResult; }

    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

    virtual void DoDataExchange(CDataExchange* pDX);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Commands the dialog does not handle go on to the application.
    bool OnUnhandledCommand(const CMessage& msg, LRESULT& result) override;

private:
    LRESULT HandleInitDialog();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    bool m_bEnded = false;
    INT_PTR m_nModalResult = -1;
    BOOL m_bInitResult = FALSE;
};
