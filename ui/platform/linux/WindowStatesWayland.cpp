#include "ui/platform/linux/WindowStates.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

// On Wayland the compositor may put a window in the maximized or full-screen state by a key of
// its own (Weston: Super+Shift+M, Super+Shift+F), or because a caption bar the user chose asked
// it to (Qt's own draws a maximize button whatever the window's flags say).
// A maximized window must then take exactly the size the compositor gives, or the compositor
// ends its connection for a protocol error; Qt, holding the window to its fixed size, does not.
// So while Qt applies what the compositor asked, the window may take any size; once it has,
// a maximized or full-screen state is undone at once, and the compositor gives the window back
// its own size.

namespace {

constexpr Qt::WindowStates statesRefused = Qt::WindowMaximized | Qt::WindowFullScreen;

// Qt's Wayland side of a window is a QObject of this class, which applies each of the
// compositor's requests in a queued call of its own.
constexpr char waylandWindowClass[] = "QtWaylandClient::QWaylandWindow";

// The states the compositor last gave a window, kept on the window.
constexpr char compositorStates[] = "zarvoCompositorStates";

class StateKeeper : public QObject {
public:
    void keep(QWidget* window) { m_windows.append(window); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Applying a request where none waits does nothing, so any queued call will do.
        if (event->type() == QEvent::MetaCall && watched->inherits(waylandWindowClass)) {
            applyCompositorRequest(watched);
        } else if (event->type() == QEvent::WindowStateChange && watched->isWidgetType() &&
                   m_windows.contains(static_cast<QWidget*>(watched))) {
            undoRefusedStates(static_cast<QWidget*>(watched));
        } else if (event->type() == QEvent::WindowStateChange && event->spontaneous() &&
                   watched->isWindowType()) {
            // What the compositor last gave: the window's states are also what it was asked.
            watched->setProperty(compositorStates,
                                 int(static_cast<QWindow*>(watched)->windowStates()));
        }
        return false;
    }

private:
    void applyCompositorRequest(QObject* platformWindow) {
        m_windows.removeAll(nullptr);
        for (QWidget* window : std::as_const(m_windows)) {
            if (QWindow* handle = window->windowHandle()) {
                handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            }
        }
        QMetaObject::invokeMethod(platformWindow, "applyConfigure", Qt::DirectConnection);
        // The states the request came with reach the window through the toolkit's queue.
        QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
        // A window is held to its size again once it is out of those states: while maximized,
        // the compositor checks the size of every frame it shows. Any other size, in no such
        // state (the compositor's resize, Weston's Super and right button), is answered with
        // the window's own, as a window in no state may.
        for (QWidget* window : std::as_const(m_windows)) {
            QWindow* handle = window->windowHandle();
            if (handle != nullptr &&
                (handle->property(compositorStates).toInt() & statesRefused) == 0) {
                handle->setMaximumSize(window->maximumSize());
                if (window->size() != window->maximumSize()) {
                    window->resize(window->maximumSize());
                }
            }
        }
    }

    static void undoRefusedStates(QWidget* window) {
        if ((window->windowState() & statesRefused) == 0) {
            return;
        }
        // Asked once the compositor's request is wholly applied, not from inside it.
        QMetaObject::invokeMethod(
            window, [window] { window->setWindowState(window->windowState() & ~statesRefused); },
            Qt::QueuedConnection);
    }

    QList<QPointer<QWidget>> m_windows;
};

} // namespace

void holdWaylandWindowStates(QWidget* window) {
    static auto* keeper = [] {
        offerCaptionBar();
        auto* made = new StateKeeper;
        made->setParent(qApp);
        qApp->installEventFilter(made);
        return made;
    }();
    keeper->keep(window);
}
