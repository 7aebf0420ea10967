/*
 * Builds a window and its child controls from a template, delivers WM_INITDIALOG, and runs the
 * result modally when asked. DoModal goes through Create, the presenter's loop and DestroyWindow,
 * while EndDialog records the result and has the presenter leave the loop. Close requests become
 * an IDCANCEL command, and commands the dialog has no handler for are offered to the application's
 * map.
 */
#include "CDialog.h"

#include "CListCtrl.h"
#include "CWinApp.h"
#include "Controls.h"
#include "DialogUnits.h"
#include "Presenter.h"
#include "Resources.h"

namespace {

std::unique_ptr<CWnd> MakeControl(const CString& strClass) {
    if (strClass == WC_LISTVIEW)
        return std::make_unique<CListCtrl>();
    if (strClass == WC_BUTTON)
        return std::make_unique<CButton>();
    if (strClass == WC_EDIT)
        return std::make_unique<CEdit>();
    if (strClass == WC_STATIC)
        return std::make_unique<CStatic>();
    // A class not listed above still gets a plain CWnd, so each template item yields a child.
    return std::make_unique<CWnd>();
}

CPresenter* CurrentPresenter() {
    const CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->GetPresenter() : nullptr;
}

} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    if (IsCreated())
        DestroyWindow();
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE_HANDLER(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_BN_CLICKED(IDOK, &CDialog::OnOK)
    ON_BN_CLICKED(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    const DialogTemplate* pTemplate = AfxFindDialogTemplate(nIDTemplate);
    // Checked before any member changes, so a refused Create leaves the earlier template, parent
    // and result as they were.
    if (!pTemplate || IsCreated())
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    // Reset for each run: a flag left from the last one would make DoModal skip its loop.
    m_bEnded = false;
    m_nModalResult = -1;

    ReleaseChildren();
    CreateWindowState("#32770", 0, pTemplate->pszCaption, pTemplate->dwStyle, pTemplate->dwExStyle,
                      MapDialogRect(pTemplate->x, pTemplate->y, pTemplate->cx, pTemplate->cy),
                      pParentWnd);
    for (const DialogItemTemplate& item : pTemplate->items) {
        CWnd& child = AdoptChild(MakeControl(item.pszClass));
        child.CreateWindowState(item.pszClass, item.nID, item.pszCaption, item.dwStyle,
                                item.dwExStyle, MapDialogRect(item.x, item.y, item.cx, item.cy),
                                this);
    }
    // Sent once all the controls exist, so that OnInitDialog can reach them.
    m_bInitResult = static_cast<BOOL>(SendMessage(WM_INITDIALOG));
    return TRUE;
}

LRESULT CDialog::HandleInitDialog() {
    return OnInitDialog();
}

INT_PTR CDialog::DoModal() {
    if (!Create(m_nIDTemplate, m_pParentWnd))
        return -1;
    // OnInitDialog may already have called EndDialog, and then there is no loop to enter.
    if (!m_bEnded) {
        if (CPresenter* pPresenter = CurrentPresenter())
            pPresenter->RunModalLoop(*this);
        else
            EndDialog(IDCANCEL); // headless: nobody to wait for
    }
    DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
    // A later call still replaces the result, but the presenter is told once: IDOK followed by
    // IDCANCEL returns IDCANCEL.
    m_nModalResult = nResult;
    if (m_bEnded)
        return;
    m_bEnded = true;
    if (CPresenter* pPresenter = CurrentPresenter())
        pPresenter->EndModalLoop(*this);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Sent as a command rather than by calling OnCancel, so a derived map's own IDCANCEL entry
    // gets it first.
    if (message == WM_CLOSE) {
        // The close box, the system menu's Close and Alt+F4 all mean Cancel to a dialog.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

bool CDialog::OnUnhandledCommand(const CMessage& msg, LRESULT& result) {
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->DispatchToMap(msg, result);
}
