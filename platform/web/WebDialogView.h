#pragma once

#include "DialogManager.h"
#include "PageSurface.h"
#include "WebEvent.h"
#include "WindowObserver.h"

#include <memory>
#include <vector>

class CDialog;
class CListCtrl;
class CRect;
class CWnd;

// A dialog drawn on the page: one element per control, laid out from the layer's rectangles
// scaled by the page font's base units, kept up to date by the windows' observer calls (only
// what changed is redrawn). The user's clicks and keys become the same calls into the layer
// that the platform's controls and dialog manager make.
class WebDialogView : public CWndObserver, private DialogHost {
public:
    WebDialogView(CDialog& dlg, PageSurface& surface);
    ~WebDialogView() override;
    WebDialogView(const WebDialogView&) = delete;
    WebDialogView& operator=(const WebDialogView&) = delete;

    // One user's action, and then what it changed drawn.
    void Handle(const WebEvent& event);
    // Draws what is not drawn yet: lists filled again are drawn once the event is over, or
    // before anything else is shown over them.
    void DrawPending();

    // The handle of the control with the focus, or -1.
    [[nodiscard]] int FocusedHandle() const { return m_nFocus; }

    void OnWindowTextChanged(CWnd& wnd) override;
    void OnWindowIconChanged(CWnd& wnd) override;
    void OnWindowDestroying(CWnd& wnd) override;

private:
    class ControlBinding;

    [[nodiscard]] int ToPixelsX(int nDesign) const;
    [[nodiscard]] int ToPixelsY(int nDesign) const;
    void Place(const CRect& rect, int& nLeft, int& nTop, int& nWidth, int& nHeight) const;
    void CreateControls();
    void MoveFocus(int nHandle);

    void HandleNow(const WebEvent& event);
    // A column set to a width the user gave in pixels, as the control's own call.
    void SetColumnWidth(int nHandle, int nColumn, int nPixels, bool bCovering);

    // What the dialog manager asks of the page.
    [[nodiscard]] CWnd* FocusedControl() const override;
    void FocusControl(CWnd& control) override;
    [[nodiscard]] ListGeometry ViewOf(const CListCtrl& list) const override;
    [[nodiscard]] int FittedColumnWidth(const CListCtrl& list, int nColumn) const override;

    [[nodiscard]] CWnd* Control(int nHandle) const;
    [[nodiscard]] int HandleOf(const CWnd* pWnd) const;

    CDialog* m_pDlg;
    PageSurface& m_surface;
    double m_fx = 1;
    double m_fy = 1;
    std::vector<CWnd*> m_controls;
    std::vector<std::unique_ptr<ControlBinding>> m_bindings;
    int m_nFocus = -1;
    DialogManager m_manager;
};
