#include "CWnd.h"

#include "CWinApp.h"
#include "Exceptions.h"
#include "Gdi.h"
#include "MessageBox.h"

#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (m_bCreated)
        DestroyWindow();
    // An object whose window never existed (a dialog that could not be created) must not stay
    // recorded as the main window once it is gone.
    ForgetAsMainWindow();
}

void CWnd::ForgetAsMainWindow() {
    if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pMainWnd == this)
        pApp->m_pMainWnd = nullptr;
}

void CWnd::CreateWindowState(const CString& strClass, int nID, const CString& strText,
                             DWORD dwStyle, DWORD dwExStyle, const CRect& rect, CWnd* pParent) {
    m_strClass = strClass;
    m_nID = nID;
    m_strText = strText;
    m_dwStyle = dwStyle;
    m_dwExStyle = dwExStyle;
    m_rect = rect;
    m_pParent = pParent;
    m_bIconic = false;
    m_bCreated = true;
}

CWnd& CWnd::AdoptChild(std::unique_ptr<CWnd> pChild) {
    m_children.push_back(std::move(pChild));
    return *m_children.back();
}

void CWnd::ReleaseChildren() {
    m_children.clear();
}

CWnd* CWnd::GetDlgItem(int nID) const {
    const auto it = std::find_if(m_children.begin(), m_children.end(), [nID](const auto& child) {
        return child->m_bCreated && child->m_nID == nID;
    });
    return it == m_children.end() ? nullptr : it->get();
}

std::vector<CWnd*> CWnd::GetChildren() const {
    std::vector<CWnd*> children;
    for (const auto& child : m_children) {
        if (child->m_bCreated)
            children.push_back(child.get());
    }
    return children;
}

void CWnd::SetWindowText(const CString& strText) {
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(&strText));
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT /*nFlags*/) {
    const DWORD dwNew = (m_dwStyle & ~dwRemove) | dwAdd;
    if (dwNew == m_dwStyle)
        return FALSE;
    m_dwStyle = dwNew;
    Notify(&CWndObserver::OnWindowStyleChanged, *this);
    return TRUE;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL /*bRepaint*/) {
    // A presenter repaints whatever moved, so bRepaint asks for nothing more.
    const CRect rect(x, y, x + nWidth, y + nHeight);
    if (rect == m_rect)
        return;
    m_rect = rect;
    Notify(&CWndObserver::OnWindowMoved, *this);
}

void CWnd::GetClientRect(RECT* pRect) const {
    *pRect = CRect(0, 0, m_rect.Width(), m_rect.Height());
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return static_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, static_cast<LPARAM>(hIcon)));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_bCreated)
        return 0;
    const CMessage msg{message, wParam, lParam};
    if (m_spy)
        m_spy(msg);
    const CMessage* pPrevious = m_pCurrentMsg;
    m_pCurrentMsg = &msg;
    LRESULT result = 0;
    // As on the platform, an exception that leaves a handler is reported and the program goes
    // on with the next message.
    try {
        result = WindowProc(message, wParam, lParam);
    } catch (...) {
        ReportException(std::current_exception());
    }
    // Nothing escapes the catch above, so the outer message is always restored.
    m_pCurrentMsg = pPrevious;
    return result;
}

void CWnd::ReportException(const std::exception_ptr& pException) noexcept {
    try {
        CString strMessage;
        try {
            std::rethrow_exception(pException);
        } catch (const CException& e) {
            strMessage = e.GetErrorMessage();
        } catch (const std::bad_alloc&) {
            strMessage = "Out of memory.";
        } catch (const std::exception& e) {
            strMessage = e.what();
        } catch (...) {
            strMessage = "An unexpected error occurred.";
        }
        const CWinApp* pApp = AfxGetApp();
        const CString strCaption = pApp ? pApp->m_strAppName : CString("Error");
        MessageBoxA(nullptr, strMessage.GetString(), strCaption.GetString(), MB_ICONERROR);
    } catch (...) {
        // Not even the report could be made (memory is gone); there is nothing more to tell.
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const CMessage msg{message, wParam, lParam};
    LRESULT result = 0;
    if (DispatchToMap(msg, result))
        return result;
    if (message == WM_COMMAND && OnUnhandledCommand(msg, result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

bool CWnd::OnUnhandledCommand(const CMessage& /*msg*/, LRESULT& /*result*/) {
    return false;
}

LRESULT CWnd::Default() {
    if (!m_pCurrentMsg)
        return 0;
    const CMessage msg = *m_pCurrentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT: {
        // The text travels as a CString, so that every byte of it arrives.
        // A text may be as long as a file: it is copied once, and only when it changes.
        // No text at all is the empty one.
        const auto* pText = reinterpret_cast<const CString*>(lParam);
        if (pText ? m_strText == *pText : m_strText.IsEmpty())
            return TRUE;
        if (pText)
            m_strText = *pText;
        else
            m_strText.Empty();
        Notify(&CWndObserver::OnWindowTextChanged, *this);
        return TRUE;
    }
    case WM_SETICON: {
        HICON& slot = wParam == ICON_BIG ? m_hIconBig : m_hIconSmall;
        const HICON previous = slot;
        slot = static_cast<HICON>(lParam);
        if (previous != slot)
            Notify(&CWndObserver::OnWindowIconChanged, *this);
        return static_cast<LRESULT>(previous);
    }
    case WM_ICONERASEBKGND:
        if (auto* pDC = reinterpret_cast<CDC*>(wParam))
            pDC->EraseIconBackground();
        return 1;
    case WM_NCDESTROY:
        // The main window going away ends the application's hold on it.
        ForgetAsMainWindow();
        return 0;
    default:
        return 0;
    }
}

BOOL CWnd::DestroyWindow() {
    if (!m_bCreated)
        return FALSE;
    SendMessage(WM_DESTROY);
    // Children go in reverse order of creation.
    std::for_each(m_children.rbegin(), m_children.rend(),
                  [](const auto& child) { child->DestroyWindow(); });
    Notify(&CWndObserver::OnWindowDestroying, *this);
    SendMessage(WM_NCDESTROY);
    m_bCreated = false;
    SetObserver(nullptr);
    return TRUE;
}
