// The program's start-up up to its dialog on the screen: the same start as tavorin, which ends
// the dialog as soon as it has been painted once. Timed as a whole process by startup.sh.

#include "CWinApp.h"
#include "EntryPoint.h"
#include "QtDialogView.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Closes the main dialog, as its close box would, after its first paint.
class CloseWhenShown : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_bClosing && event->type() == QEvent::Paint && qobject_cast<QtDialogView*>(watched)) {
            m_bClosing = true;
            QTimer::singleShot(0, [] {
                if (CWnd* pMainWnd = AfxGetApp()->m_pMainWnd)
                    pMainWnd->SendMessage(WM_CLOSE);
            });
        }
        return false;
    }

private:
    bool m_bClosing = false;
};

} // namespace

int main(int argc, char* argv[]) {
    CloseWhenShown closer;
    return runOnScreen(argc, argv, [&] { qApp->installEventFilter(&closer); });
}
