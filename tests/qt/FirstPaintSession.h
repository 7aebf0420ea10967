// Runs a session in a program started for real, once, right after its dialog's first paint:
// the moment a user would first see it. Shared by the session driver and the hostile-files
// benchmark, which both start the program through its own entry point.

#pragma once

#include "QtDialogView.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

inline QtDialogView* shownDialog() {
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pWindow = qobject_cast<QtDialogView*>(pWidget); pWindow && pWindow->isVisible())
            return pWindow;
    }
    return nullptr;
}

// Install on the application; the session is given the shown dialog, or null when none is.
class FirstPaintSession : public QObject {
public:
    explicit FirstPaintSession(std::function<void(QtDialogView*)> session)
        : m_session(std::move(session)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_bStarted && event->type() == QEvent::Paint && qobject_cast<QtDialogView*>(watched)) {
            m_bStarted = true;
            // After the paint has ended, so that the session sees the window as painted.
            QTimer::singleShot(0, this, [this] { m_session(shownDialog()); });
        }
        return false;
    }

private:
    std::function<void(QtDialogView*)> m_session;
    bool m_bStarted = false;
};
