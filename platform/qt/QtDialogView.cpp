#include "QtDialogView.h"

#include "AccessibleNames.h"
#include "ButtonWidget.h"
#include "CListCtrl.h"
#include "Controls.h"
#include "DisplayText.h"
#include "EditWidget.h"
#include "ListCtrlView.h"
#include "QtDisplayText.h"
#include "StaticWidget.h"
#include "WindowAppearance.h"
#include "WindowIcon.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace {

QWidget* createControlWidget(CWnd& control, const DialogMetrics& metrics, QWidget* parent) {
    const CString& strClass = control.GetWindowClass();
    if (strClass == WC_LISTVIEW) {
        auto& list = static_cast<CListCtrl&>(control);
        if ((list.GetStyle() & LVS_TYPEMASK) == LVS_LIST)
            return new ListModeView(list, metrics, parent);
        return new ReportModeView(list, metrics, parent);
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

bool isPlainKey(const QKeyEvent& key) {
    return (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

// The ASCII letter or digit a key without Alt, Ctrl or Meta types, in lower case, or 0. Shift
// still counts: a capital letter stands for the same mnemonic.
char typedMnemonicLetter(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    const QString text = key.text();
    if (text.size() != 1 || text.front().unicode() > 0x7F || !text.front().isLetterOrNumber())
        return 0;
    return static_cast<char>(text.front().toLower().unicode());
}

} // namespace

QtDialogView::QtDialogView(CDialog& dlg, const QFont& font, QWidget* parent)
    : QWidget(parent), WindowBinding(dlg), m_metrics(font) {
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
        QWidget* pWidget = createControlWidget(*pControl, m_metrics, this);
        pWidget->setAccessibleName(accessibleNameFor(*pControl, pItem));
        pWidget->installEventFilter(this);
        if (pPrevious)
            setTabOrder(pPrevious, pWidget);
        pPrevious = pWidget;
        m_controls.push_back(pWidget);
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
    // OnInitDialog's TRUE hands the focus to the first control that Tab can reach.
    const CDialog* pDlg = dialog();
    if (pDlg && pDlg->GetInitDialogResult()) {
        const auto first =
            std::find_if(m_controls.begin(), m_controls.end(), [](const QWidget* pControl) {
                return pControl->isEnabled() && pControl->isVisible() &&
                       (pControl->focusPolicy() & Qt::TabFocus);
            });
        if (first != m_controls.end())
            (*first)->setFocus(Qt::ActiveWindowFocusReason);
    }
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
    CDialog* pDlg = dialog();
    if (!pDlg)
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        if (auto* pButton = qobject_cast<ButtonWidget*>(focusWidget()))
            pButton->press();
        else
            pressDefaultButton();
        return true;
    case Qt::Key_Escape:
        sendCommand(IDCANCEL);
        return true;
    case Qt::Key_F1:
        if (!isPlainKey(key))
            return false;
        sendCommand(static_cast<int>(ID_HELP));
        return true;
    case Qt::Key_F4:
        // Alt+F4 where no window manager takes it first.
        if ((key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) !=
            Qt::AltModifier)
            return false;
        pDlg->SendMessage(WM_CLOSE);
        return true;
    default:
        return pressButtonOfPlainLetter(key);
    }
}

bool QtDialogView::pressButtonOfPlainLetter(const QKeyEvent& key) {
    // Only a push button leaves its letters to the dialog; lists and the text box keep theirs.
    QWidget* pFocus = focusWidget();
    if (!qobject_cast<ButtonWidget*>(pFocus))
        return false;
    const char letter = typedMnemonicLetter(key);
    if (letter == 0)
        return false;
    std::vector<ButtonWidget*> matches;
    for (QWidget* pWidget : m_controls) {
        auto* pButton = qobject_cast<ButtonWidget*>(pWidget);
        const CWnd* pControl = pButton ? pButton->boundWindow() : nullptr;
        if (pControl && pButton->isEnabled() && pButton->isVisible() &&
            MnemonicOf(pControl->GetWindowText().str()) == letter)
            matches.push_back(pButton);
    }
    if (matches.empty())
        return false;
    // As with Alt: one button is pressed and the focus stays; a shared letter walks the focus
    // through the buttons that have it.
    if (matches.size() == 1) {
        matches.front()->press();
        return true;
    }
    const auto current = std::find(matches.begin(), matches.end(), pFocus);
    const auto next =
        current == matches.end() || current + 1 == matches.end() ? matches.begin() : current + 1;
    (*next)->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void QtDialogView::pressDefaultButton() {
    for (CWnd* pControl : dialog()->GetChildren()) {
        const auto* pButton = dynamic_cast<const CButton*>(pControl);
        if (pButton && pButton->IsDefaultButton()) {
            pControl->SendMessage(BM_CLICK);
            return;
        }
    }
    sendCommand(IDOK);
}

void QtDialogView::sendCommand(int nID) {
    if (CDialog* pDlg = dialog())
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(nID), BN_CLICKED), 0);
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
