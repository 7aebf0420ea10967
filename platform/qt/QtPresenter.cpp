#include "QtPresenter.h"

#include "CDialog.h"
#include "MessageBox.h"
#include "QtDialogView.h"
#include "QtDisplayText.h"
#include "Resources.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

QMessageBox::Icon boxIconFor(UINT nType) {
    switch (nType & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

QtPresenter::QtPresenter() {
    // The program ends when its dialog ends, not when Qt sees its last window close: a message
    // box closed before the dialog opens is the last window for a moment.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtPresenter::~QtPresenter() = default;

int QtPresenter::MessageBox(CWnd* pOwner, const CString& strText, const CString& strCaption,
                            UINT nType) {
    QMessageBox box(boxIconFor(nType), displayText(strCaption), displayText(strText),
                    QMessageBox::Ok, ownerWindow(pOwner));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return IDOK;
}

void QtPresenter::RunModalLoop(CDialog& dlg) {
    auto window = std::make_unique<QtDialogView>(dlg, fontFor(dlg));
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    m_runs.push_back({&dlg, window.get(), &loop});
    window->showCentred();
    if (!dlg.IsEnded())
        loop.exec(QEventLoop::DialogExec);
    m_runs.erase(std::find_if(m_runs.begin(), m_runs.end(),
                              [&](const ModalRun& run) { return run.pDialog == &dlg; }));
    // The widgets let go of the layer's windows before DoModal destroys them.
    window.reset();
}

void QtPresenter::EndModalLoop(CDialog& dlg) {
    for (const ModalRun& run : m_runs) {
        if (run.pDialog == &dlg) {
            run.pWindow->hide();
            run.pLoop->exit(0);
        }
    }
}

void QtPresenter::ShowHelp(const CString& strHelpFile) {
    if (strHelpFile.IsEmpty())
        return;
    // A path is bytes in the file system's encoding, not display text.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(strHelpFile.GetString())));
}

QtDialogView* QtPresenter::windowOf(const CDialog& dlg) const {
    return windowOf(&dlg);
}

QtDialogView* QtPresenter::windowOf(const CWnd* pWnd) const {
    const auto run = std::find_if(m_runs.begin(), m_runs.end(),
                                  [pWnd](const ModalRun& each) { return each.pDialog == pWnd; });
    return run == m_runs.end() ? nullptr : run->pWindow;
}

QFont QtPresenter::fontFor(const CDialog& dlg) const {
    if (const DialogTemplate* pTemplate = AfxFindDialogTemplate(dlg.GetTemplateID()))
        return dialogFont(*pTemplate);
    return QApplication::font();
}

QWidget* QtPresenter::ownerWindow(const CWnd* pOwner) const {
    for (const CWnd* pWnd = pOwner; pWnd; pWnd = pWnd->GetParent()) {
        if (QtDialogView* pWindow = windowOf(pWnd))
            return pWindow;
    }
    // A box without an owner still stands in front of the dialog that is open.
    return m_runs.empty() ? nullptr : m_runs.back().pWindow;
}
