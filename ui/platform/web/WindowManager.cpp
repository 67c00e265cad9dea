#include "ui/platform/WindowManager.h"

#include "ui/platform/FramePlacementToolkit.h"
#include "ui/platform/web/AccessibleMirror.h"
#include "ui/platform/web/PageFit.h"
#include "ui/platform/web/TextEntry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

namespace {

// What Qt for the browser does to the windows that a window manager would not.
class WindowRules : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWindowType()) {
            return false;
        }
        auto* window = static_cast<QWindow*>(watched);
        // It brings a window that is clicked to the top, also one a modal window blocks, which
        // would then stand over the modal window that still takes the keys. Such a window is
        // exposed as it comes up; the modal window is brought back over it, and keeps the keys.
        QWindow* modal = QGuiApplication::modalWindow();
        if (event->type() == QEvent::Expose && modal != nullptr && modal != window &&
            window->isVisible()) {
            modal->requestActivate();
        }
        return false;
    }
};

// Qt for the browser takes a click just right of the close box for one on a maximize button,
// which the windows do not have, and would fill the page with the window.
class StateRefusal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        constexpr Qt::WindowStates refused = Qt::WindowMaximized | Qt::WindowFullScreen;
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && (window->windowState() & refused) != 0) {
            window->setWindowState(window->windowState() & ~refused);
        }
        return false;
    }
};

// Qt for the browser paints the page only while it has a window that has been shown: once the
// splash has given its own back, a closed table would stay painted on the page until the fresh one
// covers it. A window of one pixel off the page, showing for the program's whole life, keeps the
// page painted.
void keepPagePainted() {
    static QWindow* const painter = [] {
        auto* window = new QWindow;
        window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        window->setGeometry(-16, -16, 1, 1);
        window->setVisible(true);
        return window;
    }();
    Q_UNUSED(painter);
}

} // namespace

// The browser, where Qt is the window system: it draws the caption bars itself on the page and
// keeps a hidden window where it stood.

QMargins expectedFrame(QWidget* window) {
    window->winId();
    return window->windowHandle()->frameMargins();
}

// Qt's caption bar in the browser offers no sizing and no maximize button to a fixed-size window
// without the hint for one.
Qt::WindowFlags fixedBorderFlags() {
    return {};
}

// No window manager hands the activation back to the window a dialog served, and Qt sends the
// keys to the topmost window, hidden or not: the dialog's owner is activated, which brings it to
// the top. Queued: while the dialog is still hiding, its modality refuses the owner that.
void rememberHiddenWindow(QWidget* window) {
    if (const QWindow* handle = window->windowHandle()) {
        if (QWindow* owner = handle->transientParent()) {
            QMetaObject::invokeMethod(
                owner, [owner] { owner->requestActivate(); }, Qt::QueuedConnection);
        }
    }
}

void putBackWhereHidden(QWidget*) {}

// A page has no taskbar. A window kept off one has no icon of its own either, where Qt for the
// browser would draw its own logo in the caption bar: it shows none.
void keepOffTaskbar(QWidget* window) {
    if (!window->testAttribute(Qt::WA_SetWindowIcon)) {
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        window->setWindowIcon(QIcon(blank));
    }
}

void holdWindowStates(QWidget* window) {
    window->installEventFilter(new StateRefusal(window));
}

// Qt for the browser shows any window that is not a dialog full screen, filling the page, unless
// it is made visible as it is; and it shows a window again where it stood among the others, which
// may be under the table it serves: activated, it comes to the top.
void showPlaced(QWidget* window) {
    static WindowRules* const keeper = [] {
        auto* filter = new WindowRules;
        qApp->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(keeper);
    keepPagePainted();
    keepWindowsOnPage(window);
    keepTextEntry();
    keepAccessibleMirror();
    window->setVisible(true);
    window->activateWindow();
}

// The browser runs one script at a time and can set aside only one waiting event loop: a second
// one hangs the page. The first modal show, the table's, waits; the dialogs over it return at once
// and stay application-modal until they hide.
double smallestStartingScale() {
    return 0;
}

bool modalShowCanWait(int waiting) {
    return waiting == 0;
}
