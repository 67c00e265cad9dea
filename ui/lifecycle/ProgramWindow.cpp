#include "ui/lifecycle/ProgramWindow.h"

#include "ui/controls/Twips.h"
#include "ui/platform/WindowManager.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWindow>
#include <algorithm>

ProgramWindow::ProgramWindow(const char* name, const QString& caption, QSize clientSize,
                             Qt::WindowFlags flags)
    : QWidget(nullptr, flags | fixedBorderFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setFixedSize(clientSize);
    holdWindowStates(this);
}

void ProgramWindow::loadEvent() {
    centre();
}

void ProgramWindow::centre() {
    // The window has not shown yet, so the window system is asked what frame it will add. It is
    // measured and placed in the pixels the window system places windows by, so that it stands
    // centred to one of those however many make a logical pixel.
    const FramePlacement placement = framePlacement(this);
    const QRect& screenArea = placement.screen;
    const double ratio = placement.pixelRatio;
    const QSize outer = placement.outer.size();
    const double left =
        pixelsToTwips(screenArea.width(), ratio) / 2 - pixelsToTwips(outer.width(), ratio) / 2;
    const double top =
        pixelsToTwips(screenArea.height(), ratio) / 2 - pixelsToTwips(outer.height(), ratio) / 2;
    // A window larger than the screen keeps its caption bar on it, or the pointer could never
    // move it.
    const QPoint frameCorner =
        screenArea.topLeft() +
        QPoint(std::max(twipsToPixels(left, ratio), 0), std::max(twipsToPixels(top, ratio), 0));
    // Placed by its client area, which means the same to every window manager; a window system
    // that places windows itself (Wayland) ignores this.
    placeClientArea(this, frameCorner - placement.outer.topLeft());
}

void ProgramWindow::prepareFirstShow() {
    ensurePolished();
    winId();
    // The pointer's shape comes from the cursor theme's files, read when a window that takes
    // input first shows; a disabled window, such as the splash, shows none.
    if (isEnabled()) {
        windowHandle()->setCursor(cursor());
    }
    // The window system's image to draw into, at the size the first frame needs.
    backingStore()->resize(size());
    QImage frame(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(devicePixelRatio());
    render(&frame);
}

void ProgramWindow::showModal(const ProgramWindow* owner) {
    setWindowModality(Qt::ApplicationModal);
    if (owner != nullptr) {
        // Owned by the window it serves, so that every window manager keeps it above that one.
        winId();
        windowHandle()->setTransientParent(owner->windowHandle());
    }
    putBackWhereHidden(this);
    showPlaced(this);
    // Where no further show can wait, this one leaves the window to hide itself, application-modal
    // all the while.
    static int waiting = 0;
    if (!modalShowCanWait(waiting)) {
        return;
    }
    const QScopedValueRollback counted(waiting, waiting + 1);
    QEventLoop loop;
    connect(this, &ProgramWindow::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void ProgramWindow::setDefaultButton(QPushButton* button) {
    // The default button must not hand its default look to whichever button gets the focus.
    button->setAutoDefault(false);
    button->setDefault(true);
    m_defaultButton = button;
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
    deleteLater();
}

void ProgramWindow::showEvent(QShowEvent* event) {
    // The windows of the dialog kind, the splash among them, have no taskbar button.
    if (!event->spontaneous() && windowType() == Qt::Dialog) {
        keepOffTaskbar(this);
    }
    QWidget::showEvent(event);
}

void ProgramWindow::hideEvent(QHideEvent* event) {
    // A minimized window gets a spontaneous hide but is still showing.
    if (!event->spontaneous()) {
        rememberHiddenWindow(this);
        emit hidden();
    }
    QWidget::hideEvent(event);
}

void ProgramWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_defaultButton != nullptr && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
