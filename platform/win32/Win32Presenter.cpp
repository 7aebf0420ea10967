/*
 * Runs each dialog through a Win32DialogView that lives on the stack of RunModalLoop, and keeps
 * pointers to the running ones in m_runs. The last entry owns the next dialog, and also a message
 * box whose own window leads to no running dialog. EndModalLoop finds its dialog's entry and ends
 * that native loop, after which RunModalLoop removes the entry before the view is destroyed.
 */
#include "Win32Presenter.h"

#include "CDialog.h"
#include "DisplayText.h"
#include "NativeDialog.h"
#include "Win32DialogView.h"

#include <algorithm>

Win32Presenter::Win32Presenter() {
    // The list-view class has to be registered before a dialog that contains such a control can be
    // created.
    native::InitialiseControls();
}

Win32Presenter::~Win32Presenter() = default;

int Win32Presenter::MessageBox(CWnd* pOwner, const CString& strText, const CString& strCaption,
                               UINT nType) {
    const Win32DialogView* pRun = nullptr;
    // Climbs through the parents, so a box asked for by a control is owned by the dialog the
    // control sits in.
    for (const CWnd* pWnd = pOwner; pWnd && !pRun; pWnd = pWnd->GetParent())
        pRun = RunOf(pWnd);
    // A box without an owner still stands in front of the dialog that is open.
    if (!pRun && !m_runs.empty())
        pRun = m_runs.back();
    // The layer's MB_ flags are the system's.
    return native::ShowMessageBox(pRun ? &pRun->Native() : nullptr,
                                  ToUtf16(ShownText(strText.str(), TextLines::Single)),
                                  ToUtf16(ShownText(strCaption.str())), nType);
}

void Win32Presenter::RunModalLoop(CDialog& dlg) {
    const Win32DialogView* pOwner = m_runs.empty() ? nullptr : m_runs.back();
    Win32DialogView bridge(dlg, pOwner ? &pOwner->Native() : nullptr);
    if (!bridge.Native().IsValid())
        return;
    m_runs.push_back(&bridge);
    // Set-up may have ended the dialog already; then no loop is started, and the entry is simply
    // removed again.
    if (!dlg.IsEnded())
        bridge.Native().RunModal(dlg.GetInitDialogResult() != FALSE);
    m_runs.erase(std::find(m_runs.begin(), m_runs.end(), &bridge));
}

void Win32Presenter::EndModalLoop(CDialog& dlg) {
    if (Win32DialogView* pRun = RunOf(&dlg))
        pRun->Native().EndModal();
}

void Win32Presenter::ShowHelp(const CString& strHelpFile) {
    if (!strHelpFile.IsEmpty())
        native::OpenWithShell(std::string(strHelpFile.str()));
}

Win32DialogView* Win32Presenter::RunOf(const CWnd* pWnd) const {
    const auto run =
        std::find_if(m_runs.begin(), m_runs.end(),
                     [pWnd](const Win32DialogView* pRun) { return pRun->Dialog() == pWnd; });
    return run == m_runs.end() ? nullptr : *run;
}
