#include "UiDriver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

void click(QWidget* control) {
    QWidget* window = control->window();
    const QPoint centre = control->mapTo(window, control->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

static QWindow* keyboardWindow() {
    QWindow* window = QGuiApplication::focusWindow();
    if (window == nullptr) {
        QTest::qFail("no window has the keyboard focus", __FILE__, __LINE__);
    }
    return window;
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWindow* window = keyboardWindow()) {
        QTest::keyClick(window, key, modifiers);
    }
}

void typeText(const QString& text) {
    for (const QChar character : text) {
        if (QWindow* window = keyboardWindow()) {
            QTest::keyClick(window, character.toLatin1());
        }
    }
}

void useCloseBox(QWidget* window) {
    // The window system's close request arrives at the native window as a spontaneous event.
    QCloseEvent request;
    QCoreApplication::sendEvent(window->windowHandle(), &request);
}

void useCloseBoxThenClick(QWidget* window, QWidget* control) {
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleCloseEvent<Queued>(window->windowHandle());
    QWindow* target = control->window()->windowHandle();
    const QPointF centre = control->mapTo(control->window(), control->rect().center());
    const QPointF global = target->mapToGlobal(centre);
    QWindowSystemInterface::handleMouseEvent<Queued>(target, centre, global, Qt::LeftButton,
                                                     Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(target, centre, global, Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
}

void stopAllWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            timer->stop();
        }
        window->hide();
    }
}
