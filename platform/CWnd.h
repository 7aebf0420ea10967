#pragma once

#include "CCmdTarget.h"
#include "CString.h"
#include "WindowObserver.h"
#include "WindowStyles.h"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

class CDC;

// A window: an id, a text, styles, a rectangle in design pixels relative to its parent's client
// area, and the child windows it owns. Messages are delivered at once, on the caller's stack.
class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    [[nodiscard]] bool IsCreated() const { return m_bCreated; }
    [[nodiscard]] int GetDlgCtrlID() const { return m_nID; }
    [[nodiscard]] const CString& GetWindowClass() const { return m_strClass; }
    [[nodiscard]] CWnd* GetParent() const { return m_pParent; }
    // The created child with this id, or null.
    [[nodiscard]] CWnd* GetDlgItem(int nID) const;
    // Created children in creation order, which is the tab order.
    [[nodiscard]] std::vector<CWnd*> GetChildren() const;

    void SetWindowText(const CString& strText);
    void GetWindowText(CString& strText) const { strText = m_strText; }
    [[nodiscard]] const CString& GetWindowText() const { return m_strText; }

    [[nodiscard]] DWORD GetStyle() const { return m_dwStyle; }
    [[nodiscard]] DWORD GetExStyle() const { return m_dwExStyle; }
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void GetWindowRect(RECT* pRect) const { *pRect = m_rect; }
    [[nodiscard]] const CRect& GetWindowRect() const { return m_rect; }
    void GetClientRect(RECT* pRect) const;

    [[nodiscard]] BOOL IsIconic() const { return m_bIconic ? TRUE : FALSE; }
    // The presenter reports the window's minimised state here.
    void SetIconic(bool bIconic) { m_bIconic = bIconic; }

    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    [[nodiscard]] HICON GetIcon(BOOL bBigIcon) const {
        return bBigIcon ? m_hIconBig : m_hIconSmall;
    }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Default processing of the message being handled.
    LRESULT Default();

    BOOL DestroyWindow();

    void SetObserver(CWndObserver* pObserver) {
        m_pObserver = pObserver;
        m_pCastType = nullptr;
    }

    // Sees every message sent to the window before it is handled, as a message spy would.
    using MessageSpy = std::function<void(const CMessage&)>;
    void SetMessageSpy(MessageSpy spy) { m_spy = std::move(spy); }
    [[nodiscard]] CWndObserver* GetObserver() const { return m_pObserver; }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // A command no message map named; true when something else took it.
    virtual bool OnUnhandledCommand(const CMessage& msg, LRESULT& result);

    // Builds the window in place; used by dialogs for themselves and their controls.
    void CreateWindowState(const CString& strClass, int nID, const CString& strText, DWORD dwStyle,
                           DWORD dwExStyle, const CRect& rect, CWnd* pParent);
    CWnd& AdoptChild(std::unique_ptr<CWnd> pChild);
    void ReleaseChildren();

    template <typename Observer, typename... Args, typename... Params>
    void Notify(void (Observer::*fn)(Params...), Args&&... args) {
        if (auto* observer = ObserverAs<Observer>())
            (observer->*fn)(std::forward<Args>(args)...);
    }

private:
    template <typename Observer> [[gnu::noinline]] Observer* ObserverAs() {
        if constexpr (std::is_same_v<Observer, CWndObserver>) {
            return m_pObserver;
        } else {
            if (m_pCastType != &typeid(Observer)) {
                m_pCastObserver = dynamic_cast<Observer*>(m_pObserver);
                m_pCastType = &typeid(Observer);
            }
            return static_cast<Observer*>(m_pCastObserver);
        }
    }

    friend class CPaintDC;
    friend class CDialog;
    // Ends the application's hold on this window if it is the main one.
    void ForgetAsMainWindow();
    // Reports the exception in an error box; never throws.
    static void ReportException(const std::exception_ptr& pException) noexcept;

    bool m_bCreated = false;
    int m_nID = 0;
    CString m_strClass;
    CString m_strText;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    CRect m_rect;
    CWnd* m_pParent = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_children;
    bool m_bIconic = false;
    HICON m_hIconBig = 0;
    HICON m_hIconSmall = 0;
    CWndObserver* m_pObserver = nullptr;
    // The observer as the kind a window last told it of, found once: a list filled again tells
    // it of every row twice.
    const std::type_info* m_pCastType = nullptr;
    CWndObserver* m_pCastObserver = nullptr;
    MessageSpy m_spy;
    const CMessage* m_pCurrentMsg = nullptr;
};
