#include "QtDialogView.h"

#include "AccessibleNames.h"
#include "ButtonWidget.h"
#include "CListCtrl.h"
#include "Controls.h"
#include "DisplayText.h"
#include "EditWidget.h"
#include "ListCtrlView.h"
#include "QtDisplayText.h"
#include "QtKeys.h"
#include "StaticWidget.h"
#include "WindowAppearance.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace {

QWidget* createControlWidget(CWnd& control, const DialogMetrics& metrics, DialogManager& manager,
                             QWidget* parent) {
    const CString& strClass = control.GetWindowClass();
    if (strClass == WC_LISTVIEW) {
        auto& list = static_cast<CListCtrl&>(control);
        if ((list.GetStyle() & LVS_TYPEMASK) == LVS_LIST)
            return new ListModeView(list, metrics, manager, parent);
        return new ReportModeView(list, metrics, manager, parent);
    }
    if (strClass == WC_BUTTON)
        return new ButtonWidget(control, metrics, parent);
    if (strClass == WC_EDIT)
        return new EditWidget(control, metrics, parent);
    if (strClass == WC_STATIC)
        return new StaticWidget(control, metrics, parent);
    // A class this presenter does not draw still takes its place.
    auto* pPlaceholder = new QWidget(parent);
    followWindowPlacement(*pPlaceholder, control, metrics);
    return pPlaceholder;
}

Qt::WindowFlags windowFlagsFor(DWORD dwStyle) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if ((dwStyle & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (dwStyle & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dwStyle & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (dwStyle & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

QtDialogView::QtDialogView(CDialog& dlg, const QFont& font, QWidget* parent)
    : QWidget(parent), WindowBinding(dlg), m_metrics(font), m_manager(dlg, *this) {
    m_clock.start();
    setFont(font);
    setWindowFlags(windowFlagsFor(dlg.GetStyle()));
    followFrame();
    OnWindowTextChanged(dlg);
    OnWindowIconChanged(dlg);
    createControls();
}

QtDialogView::~QtDialogView() {
    // The controls go first, while this window can still answer the events their going causes.
    for (QWidget* pControl : m_controls)
        delete pControl;
}

CDialog* QtDialogView::dialog() const {
    return static_cast<CDialog*>(boundWindow());
}

QWidget* QtDialogView::controlWidget(int nID) const {
    for (size_t i = 0; i < m_controls.size(); ++i) {
        if (m_controlIDs[i] == nID)
            return m_controls[i];
    }
    return nullptr;
}

void QtDialogView::createControls() {
    // The controls were made from the template's entries, one each and in the same order.
    const DialogTemplate* pTemplate = AfxFindDialogTemplate(dialog()->GetTemplateID());
    const std::vector<CWnd*> children = dialog()->GetChildren();
    QWidget* pPrevious = nullptr;
    for (size_t i = 0; i < children.size(); ++i) {
        CWnd* pControl = children[i];
        const DialogItemTemplate* pItem =
            pTemplate && i < pTemplate->items.size() ? &pTemplate->items[i] : nullptr;
        QWidget* pWidget = createControlWidget(*pControl, m_metrics, m_manager, this);
        pWidget->setAccessibleName(accessibleNameFor(*pControl, pItem));
        pWidget->installEventFilter(this);
        if (pPrevious)
            setTabOrder(pPrevious, pWidget);
        pPrevious = pWidget;
        m_controls.push_back(pWidget);
        m_windows.push_back(pControl);
        m_controlIDs.push_back(pControl->GetDlgCtrlID());
    }
}

void QtDialogView::followFrame() {
    const CDialog* pDlg = dialog();
    if (!pDlg)
        return;
    // The template gives the client area; the frame around it is the window manager's.
    const QRect client = m_metrics.toPixels(pDlg->GetWindowRect());
    setFixedSize(client.size());
}

void QtDialogView::showCentred() {
    const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (pScreen) {
        // The client area, whose size is known before the window manager adds its frame. A
        // dialog larger than the work area keeps its top left corner, and so its title, on it.
        const QRect workArea = pScreen->availableGeometry();
        const QPoint offset(std::max(0, (workArea.width() - width()) / 2),
                            std::max(0, (workArea.height() - height()) / 2));
        setGeometry(QRect(workArea.topLeft() + offset, size()));
    }
    show();
    activateWindow();
    if (dialog())
        m_manager.GiveInitialFocus();
}

bool QtDialogView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && handleDialogKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void QtDialogView::keyPressEvent(QKeyEvent* event) {
    if (!handleDialogKey(*event))
        QWidget::keyPressEvent(event);
}

bool QtDialogView::handleDialogKey(const QKeyEvent& key) {
    if (!dialog())
        return false;
    return m_manager.OnKey(dialogKeyOf(key, static_cast<double>(m_clock.elapsed())));
}

QWidget* QtDialogView::widgetOf(const CWnd& control) const {
    const auto it = std::find(m_windows.begin(), m_windows.end(), &control);
    return it == m_windows.end() ? nullptr
                                 : m_controls[static_cast<size_t>(it - m_windows.begin())];
}

CWnd* QtDialogView::FocusedControl() const {
    const auto it = std::find(m_controls.begin(), m_controls.end(), focusWidget());
    return it == m_controls.end() ? nullptr
                                  : m_windows[static_cast<size_t>(it - m_controls.begin())];
}

void QtDialogView::FocusControl(CWnd& control) {
    if (QWidget* pWidget = widgetOf(control))
        pWidget->setFocus(Qt::OtherFocusReason);
}

ListGeometry QtDialogView::ViewOf(const CListCtrl& list) const {
    const auto* pView = dynamic_cast<const ListViewGeometry*>(widgetOf(list));
    return pView ? pView->viewGeometry() : ListGeometry{};
}

int QtDialogView::FittedColumnWidth(const CListCtrl& list, int nColumn) const {
    const auto* pView = dynamic_cast<const ListViewGeometry*>(widgetOf(list));
    return pView ? pView->fittedDesignWidth(nColumn) : -1;
}

double QtDialogView::TypeAheadPauseMs() const {
    // The desktop's own keyboard interval, as Qt reads it from the platform.
    return QApplication::keyboardInputInterval();
}

void QtDialogView::closeEvent(QCloseEvent* event) {
    // The dialog decides whether it ends; the window goes when the modal loop is over.
    event->ignore();
    CDialog* pDlg = dialog();
    if (pDlg && !pDlg->IsEnded())
        pDlg->SendMessage(WM_CLOSE);
}

void QtDialogView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (CDialog* pDlg = dialog())
            pDlg->SetIconic(isMinimized());
    }
    QWidget::changeEvent(event);
}

void QtDialogView::paintEvent(QPaintEvent* event) {
    // The program's WM_PAINT handler runs on every paint, as it would on the platform; while
    // the window is shown normally it leaves the drawing to the default.
    if (CDialog* pDlg = dialog())
        pDlg->SendMessage(WM_PAINT);
    QWidget::paintEvent(event);
}

void QtDialogView::OnWindowTextChanged(CWnd& dlg) {
    const QString title = displayText(dlg.GetWindowText());
    setWindowTitle(title);
    setAccessibleName(title);
}

void QtDialogView::OnWindowIconChanged(CWnd& dlg) {
    QIcon icon = iconFromResources(dlg.GetIcon(TRUE));
    if (icon.isNull())
        icon = iconFromResources(dlg.GetIcon(FALSE));
    setWindowIcon(icon);
}

void QtDialogView::OnWindowMoved(CWnd&) {
    followFrame();
}

void QtDialogView::OnWindowDestroying(CWnd& dlg) {
    hide();
    WindowBinding::OnWindowDestroying(dlg);
}
