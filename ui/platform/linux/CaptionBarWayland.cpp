#include "ui/platform/CaptionBar.h"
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
#include <cmath>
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

// A length at the toolkit's scale, rounded as the toolkit rounds a window's size to its pixels.
int scaled(int length, qreal scale) {
    return int(std::floor(length * scale + 0.5));
}

QRect scaled(const QRect& place, qreal scale) {
    return QRect(scaled(place.left(), scale), scaled(place.top(), scale),
                 scaled(place.width(), scale), scaled(place.height(), scale));
}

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
        // The window with the keyboard shows it in its caption bar, as desktops do, in the
        // palette's selection colours; the rest of the frame stays as it is.
        const bool active = window()->handle() != nullptr && window()->handle()->isActive();
        const QPalette palette = QGuiApplication::palette();
        const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
        const QColor bar = palette.color(group, active ? QPalette::Highlight : QPalette::Window);
        const QColor ink =
            palette.color(group, active ? QPalette::HighlightedText : QPalette::PlaceholderText);
        const QRect whole(QPoint(0, 0), nativeSize().grownBy(frame()));

        // Drawn in the surface's pixels, the title and the buttons' marks at the window's scale.
        QPainter painter(device);
        painter.fillRect(whole, palette.color(QPalette::Active, QPalette::Window));
        painter.fillRect(QRect(0, 0, whole.width(), frame().top()), bar);
        // The edge that sets the window off from whatever stands behind it.
        painter.setPen(palette.color(QPalette::Active, QPalette::Mid));
        painter.drawRect(whole.adjusted(0, 0, -1, -1));

        const qreal scale = toolkitScale();
        painter.scale(scale, scale);
        const std::vector<CaptionBar::PlacedButton> placed = buttons();
        QRectF titleSpace(10, 0, 0, frame().top() / scale);
        titleSpace.setRight((placed.front().place.left() - 4) / scale);
        QFont titleFont = QGuiApplication::font();
        titleFont.setBold(true);
        painter.setFont(titleFont);
        painter.setPen(ink);
        painter.drawText(titleSpace, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(window()->title(), Qt::ElideRight,
                                                          titleSpace.width()));

        painter.setRenderHint(QPainter::Antialiasing);
        for (const CaptionBar::PlacedButton& button : placed) {
            const QRectF place(QPointF(button.place.topLeft()) / scale,
                               QSizeF(button.place.size()) / scale);
            if (m_pressed == button.button) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(palette.color(group, QPalette::Mid));
                painter.drawRoundedRect(place, 3, 3);
            }
            painter.setPen(QPen(ink, 1.5));
            const QRectF mark(place.center() - QPointF(4.5, 4.5), QSizeF(9, 9));
            if (button.button == CaptionBar::Button::Close) {
                painter.drawLine(mark.topLeft(), mark.bottomRight());
                painter.drawLine(mark.topRight(), mark.bottomLeft());
            } else {
                painter.drawLine(mark.bottomLeft(), mark.bottomRight());
            }
        }
    }

private:
    // The decoration's surface, its margins and the pointer's places are in the window's own
    // pixels, where the toolkit's scale (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) is applied,
    // which the compositor knows nothing of: the frame and the buttons are scaled to them.
    qreal toolkitScale() const { return QHighDpiScaling::factor(window()); }

    QMargins frame() const {
        const qreal scale = toolkitScale();
        return QMargins(
            scaled(CaptionBar::frame.left(), scale), scaled(CaptionBar::frame.top(), scale),
            scaled(CaptionBar::frame.right(), scale), scaled(CaptionBar::frame.bottom(), scale));
    }

    QSize nativeSize() const { return window()->handle()->geometry().size(); }

    // The client area and the buttons in the decoration's own places, which start at the
    // frame's outer corner.
    QPoint clientCorner() const { return QPoint(frame().left(), frame().top()); }

    QRectF clientArea() const { return QRectF(QRect(clientCorner(), nativeSize())); }

    std::vector<CaptionBar::PlacedButton> buttons() const {
        std::vector<CaptionBar::PlacedButton> placed =
            CaptionBar::buttons(window()->flags(), window()->width());
        for (CaptionBar::PlacedButton& button : placed) {
            button.place = scaled(button.place, toolkitScale()).translated(clientCorner());
        }
        return placed;
    }

    // A modal window leaves the windows it blocks no input, their caption bars' buttons
    // included. A press there gives the keyboard to the modal window, which the compositor
    // does: Weston by itself, mutter once told that the dialog is modal.
    static bool isBlocked(QWindow* window) {
        return QGuiApplicationPrivate::instance()->isWindowBlocked(window);
    }

    std::optional<CaptionBar::Button> buttonAt(const QPointF& local) const {
        for (const CaptionBar::PlacedButton& button : buttons()) {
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
