#include "Gdi.h"

#include "CWnd.h"

namespace {
constexpr int kIconSize = 32;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {}

CPaintDC::~CPaintDC() {
    m_pWnd->Notify(&CWndObserver::OnWindowPainted, *m_pWnd, static_cast<const CDC&>(*this));
}

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON:
        return kIconSize;
    default:
        return 0;
    }
}

BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon) {
    if (!hDC || !hIcon)
        return FALSE;
    hDC->DrawIcon(x, y, hIcon);
    return TRUE;
}
