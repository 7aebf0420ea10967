/*
 * Registers an observer on a window and withdraws it only while it is still the current one.
 */
#include "WindowBinding.h"

WindowBinding::WindowBinding(CWnd& wnd) : m_pWnd(&wnd) {
    wnd.SetObserver(this);
}

WindowBinding::~WindowBinding() {
    if (m_pWnd && m_pWnd->GetObserver() == this)
        m_pWnd->SetObserver(nullptr);
}

void WindowBinding::OnWindowDestroying(CWnd&) {
    m_pWnd = nullptr;
}
