#pragma once

#include "CWnd.h"
#include "WindowObserver.h"

// A widget's hold on the window it shows: it registers as the window's observer for its own
// lifetime, and lets go of the window when the layer destroys it first.
class WindowBinding : public CWndObserver {
public:
    explicit WindowBinding(CWnd& wnd);
    ~WindowBinding() override;
    WindowBinding(const WindowBinding&) = delete;
    WindowBinding& operator=(const WindowBinding&) = delete;

    // Null once the window is destroyed.
    [[nodiscard]] CWnd* boundWindow() const { return m_pWnd; }

protected:
    void OnWindowDestroying(CWnd&) override;

private:
    CWnd* m_pWnd;
};
