/*
 * Runs each dialog as a nested loop that blocks on the page's next event and hands it to the
 * dialog's view. The open loops are kept in m_runs, outermost first, so that a message box can
 * bring the views behind it up to date. A loop stops when its own entry is marked ended or the
 * dialog says so itself. A folder request closes the dialog and leaves its number for
 * TakeRequestedFolder.
 */
#include "WebPresenter.h"

#include "CDialog.h"
#include "DisplayText.h"
#include "MessageBox.h"
#include "PageBridge.h"
#include "WebDialogView.h"
#include "WebKeys.h"

#include <algorithm>
#include <cstddef>
#include <memory>

// Seven 4-byte ints fill 28 bytes, and the double's 8-byte alignment moves it on to 32.
static_assert(offsetof(WebEvent, timeMs) == 32,
              "the page's script writes the event at these offsets");
static_assert(static_cast<UINT>(kIconError) == MB_ICONERROR,
              "the page draws the error box's picture for this");

namespace {

std::string Shown(const CString& text, TextLines lines = TextLines::Single) {
    return ShownUtf8(text.str(), lines);
}

} // namespace

int WebPresenter::MessageBox(CWnd* /*pOwner*/, const CString& strText, const CString& strCaption,
                             UINT nType) {
    // The dialogs behind the box show what the program has done so far.
    for (const ModalRun& run : m_runs) {
        if (run.pView)
            run.pView->DrawPending();
    }
    web_message_box(Shown(strText, TextLines::Multiline).c_str(), Shown(strCaption).c_str(),
                    static_cast<int>(nType & 0xF0));
    return IDOK;
}

void WebPresenter::RunModalLoop(CDialog& dlg) {
    m_runs.push_back({&dlg, false, nullptr});
    // The run is found by index, since a dialog opened from Handle appends to m_runs and may move
    // its storage.
    const size_t nRun = m_runs.size() - 1;
    {
        WebDialogView view(dlg, m_surface);
        m_runs[nRun].pView = &view;
        web_ready();
        while (!m_runs[nRun].bEnded && !dlg.IsEnded()) {
            WebEvent event;
            web_next_event(&event);
            if (event.nType == WebEvent::OpenFolder) {
                // The user's files replace the data: this dialog ends and the program starts
                // again in their folder.
                m_nRequestedFolder = event.nRow;
                dlg.SendMessage(WM_CLOSE);
                continue;
            }
            view.Handle(event);
        }
        // Cleared while the view still lives, so that MessageBox cannot reach a destroyed one.
        m_runs[nRun].pView = nullptr;
    }
    m_runs.erase(m_runs.begin() + static_cast<std::ptrdiff_t>(nRun));
}

void WebPresenter::EndModalLoop(CDialog& dlg) {
    for (ModalRun& run : m_runs) {
        // The bEnded test keeps a second call from waking the page again for the same run.
        if (run.pDialog == &dlg && !run.bEnded) {
            run.bEnded = true;
            web_end_modal();
        }
    }
}

void WebPresenter::ShowHelp(const CString& strHelpFile) {
    if (strHelpFile.IsEmpty())
        return;
    web_open_help(strHelpFile.GetString());
}

int WebPresenter::TakeRequestedFolder() {
    const int nFolder = m_nRequestedFolder;
    m_nRequestedFolder = 0;
    return nFolder;
}
