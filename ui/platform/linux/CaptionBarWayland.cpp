#include "ui/platform/linux/CaptionBarLook.h"
#include "ui/platform/linux/ModalDialogWayland.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>
#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>
#include <optional>
#include <private/qguiapplication_p.h>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>

// Qt's own Wayland caption bar draws minimize, maximize and close on every window, whatever
// the window can do; this one, taken in its place, draws only the buttons CaptionBar gives.
// It is a plugin that Qt loads on Wayland only (offerCaptionBar()), so that elsewhere the
// program does not load Qt's Wayland client library.

namespace {

using QtWaylandClient::QWaylandAbstractDecoration;
using QtWaylandClient::QWaylandInputDevice;

class ProgramCaptionBar : public QWaylandAbstractDecoration {
public:
    QMargins margins(MarginsType type) const override {
        return type == ShadowsOnly ? QMargins() : frame();
    }

    bool handleMouse(QWaylandInputDevice* inputDevice, const QPointF& local, const QPointF&,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers) override {
        const bool inCaption = !clientArea().contains(local);
        const std::optional<CaptionBar::Button> under = buttonAt(local);
        if (isLeftClicked(buttons) && inCaption) {
            if (under) {
                // A button of a window that a modal window blocks is dead, and looks it.
                if (!isBlocked(window())) {
                    showPressed(under);
                }
            } else {
                startMove(inputDevice, buttons);
            }
        } else if (isLeftReleased(buttons) && m_pressed) {
            const CaptionBar::Button pressed = *m_pressed;
            showPressed(std::nullopt);
            if (under == pressed) {
                press(pressed);
            }
        }
        setMouseButtons(buttons);
        return inCaption || m_pressed.has_value();
    }

    bool handleTouch(QWaylandInputDevice* inputDevice, const QPointF& local, const QPointF&,
                     QEventPoint::State state, Qt::KeyboardModifiers) override {
        if (state != QEventPoint::Pressed || clientArea().contains(local)) {
            return false;
        }
        if (const std::optional<CaptionBar::Button> under = buttonAt(local)) {
            press(*under);
        } else {
            // A move starts from a held button, which a touch is to the shell.
            startMove(inputDevice, Qt::LeftButton);
        }
        return true;
    }

protected:
    void paint(QPaintDevice* device) override {
        if (!m_watchingFocus) {
            window()->installEventFilter(this);
            m_watchingFocus = true;
        }
        if (!m_markedModal && window()->modality() != Qt::NonModal &&
            window()->transientParent() != nullptr) {
            markModalDialog(window());
            m_markedModal = true;
        }
        QPainter painter(device);
        CaptionBar::paint(painter, shown(), QGuiApplication::palette());
    }

private:
    // The decoration's surface, its margins and the pointer's places are in the window's own
    // pixels, where the toolkit's scale (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) is applied,
    // which the compositor knows nothing of: the frame and the buttons are scaled to them.
    qreal toolkitScale() const { return QHighDpiScaling::factor(window()); }

    QMargins frame() const { return CaptionBar::frameAt(toolkitScale()); }

    CaptionBar::Shown shown() const {
        CaptionBar::Shown bar;
        bar.title = window()->title();
        bar.icon = window()->icon();
        bar.flags = window()->flags();
        bar.clientWidth = window()->width();
        bar.nativeClientSize = window()->handle()->geometry().size();
        bar.scale = toolkitScale();
        bar.active = window()->handle() != nullptr && window()->handle()->isActive();
        bar.pressed = m_pressed;
        return bar;
    }

    // The client area in the decoration's own places, which start at the frame's outer corner.
    QRectF clientArea() const {
        return QRectF(
            QRect(QPoint(frame().left(), frame().top()), window()->handle()->geometry().size()));
    }

    // A modal window leaves the windows it blocks no input, their caption bars' buttons
    // included. A press there gives the keyboard to the modal window, which the compositor
    // does: Weston by itself, mutter once told that the dialog is modal.
    static bool isBlocked(QWindow* window) {
        return QGuiApplicationPrivate::instance()->isWindowBlocked(window);
    }

    std::optional<CaptionBar::Button> buttonAt(const QPointF& local) const {
        for (const CaptionBar::PlacedButton& button : CaptionBar::layout(shown()).buttons) {
            if (QRectF(button.place).contains(local)) {
                return button.button;
            }
        }
        return std::nullopt;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            redraw();
        } else if (event->type() == QEvent::Hide) {
            // Shown again, the window has a surface of its own again.
            m_markedModal = false;
        }
        return QWaylandAbstractDecoration::eventFilter(watched, event);
    }

    void showPressed(std::optional<CaptionBar::Button> pressed) {
        m_pressed = pressed;
        redraw();
    }

    // Only a new frame of the window's contents brings a caption bar drawn again to the screen.
    void redraw() {
        update();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window()) {
                widget->update(0, 0, 1, 1);
            }
        }
    }

    // Done once the pointer's event is over: closing a window may end this caption bar with it.
    void press(CaptionBar::Button button) {
        QMetaObject::invokeMethod(
            window(),
            [target = QPointer<QWindow>(window()), button] {
                if (target.isNull() || isBlocked(target)) {
                    return;
                }
                if (button == CaptionBar::Button::Close) {
                    target->close();
                } else {
                    target->showMinimized();
                }
            },
            Qt::QueuedConnection);
    }

    std::optional<CaptionBar::Button> m_pressed;
    bool m_watchingFocus = false;
    bool m_markedModal = false;
};

class ProgramCaptionBarPlugin : public QtWaylandClient::QWaylandDecorationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "CaptionBarWayland.json")
public:
    QWaylandAbstractDecoration* create(const QString&, const QStringList&) override {
        return new ProgramCaptionBar;
    }
};

} // namespace

#include "CaptionBarWayland.moc"
