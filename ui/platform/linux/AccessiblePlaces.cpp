#include "ui/platform/AccessiblePlaces.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QRect>
#include <QTimer>
#include <QTransform>
#include <QWindow>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

// Qt 6.4's AT-SPI bridge tells a place by the toolkit's logical pixels and by where the toolkit
// believes the window stands: at a scale other than 1 the places are unscaled, and under icewm,
// whose first placement the toolkit misreads, every window is 19 pixels low until it moves. On
// X the program answers AT-SPI's questions of place itself, from where the X server has the
// window; every other question goes on to the bridge. On Wayland no client knows its place.
namespace {

const QString accessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString componentInterface = QStringLiteral("org.a11y.atspi.Component");
const QString textInterface = QStringLiteral("org.a11y.atspi.Text");
// AT-SPI's coordinate type of a place from the corner of the window's client area.
constexpr uint windowCoordinates = 1;

// An accessible's window as the X server has it.
struct WindowOnX {
    QPoint corner;
    // From the toolkit's logical pixels of the whole desktop to the screen's pixels.
    QTransform toScreen;
};

std::optional<WindowOnX> windowOnX(QAccessibleInterface& accessible) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow* window = accessible.window();
    if (x11 == nullptr || window == nullptr || window->handle() == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_translate_coordinates_reply_t* corner = xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window->winId()), root, 0,
                                  0),
        nullptr);
    if (corner == nullptr) {
        return std::nullopt;
    }
    const QPoint onScreen(corner->dst_x, corner->dst_y);
    std::free(corner);
    const QPoint believed = window->mapToGlobal(QPoint(0, 0));
    const qreal scale = window->devicePixelRatio();
    return WindowOnX{onScreen, QTransform::fromTranslate(-believed.x(), -believed.y()) *
                                   QTransform::fromScale(scale, scale) *
                                   QTransform::fromTranslate(onScreen.x(), onScreen.y())};
}

QAccessibleInterface* accessibleAt(const QString& path) {
    bool isNumber = false;
    const QAccessible::Id id = path.section(u'/', -1).toUInt(&isNumber);
    return isNumber ? QAccessible::accessibleInterface(id) : nullptr;
}

// The deepest accessible under a point of the toolkit's logical pixels, as the bridge finds it.
QAccessibleInterface* deepestAt(QAccessibleInterface& accessible, QPoint point) {
    QAccessibleInterface* found = nullptr;
    for (QAccessibleInterface* under = accessible.childAt(point.x(), point.y()); under != nullptr;
         under = under->childAt(point.x(), point.y())) {
        found = under;
    }
    return found;
}

// An AT-SPI object reference (so): the program's name on the bus and the object's path.
QVariant reference(const QDBusConnection& connection, QAccessibleInterface* accessible) {
    QDBusArgument reference;
    reference.beginStructure();
    reference << connection.baseService()
              << QDBusObjectPath(accessible != nullptr
                                     ? accessiblePath + u'/' +
                                           QString::number(QAccessible::uniqueId(accessible))
                                     : QStringLiteral("/org/a11y/atspi/null"));
    reference.endStructure();
    return QVariant::fromValue(reference);
}

QRect rangeRect(QAccessibleTextInterface& text, int start, int end) {
    QRect range;
    for (int offset = start; offset < end; ++offset) {
        range |= text.characterRect(offset);
    }
    return range;
}

// The answer to a question of place, if it is one the program answers for this accessible:
// its arguments end in the coordinate type, and a point or a rect in it comes first.
std::optional<QDBusMessage> placeAnswer(const QDBusMessage& message,
                                        const QDBusConnection& connection,
                                        QAccessibleInterface& accessible) {
    const std::optional<WindowOnX> window = windowOnX(accessible);
    if (!window) {
        return std::nullopt;
    }
    const QList<QVariant> arguments = message.arguments();
    QTransform toAsked = window->toScreen;
    if (arguments.value(arguments.size() - 1).toUInt() == windowCoordinates) {
        toAsked *= QTransform::fromTranslate(-window->corner.x(), -window->corner.y());
    }
    const auto asked = [&](const QRect& logical) {
        return toAsked.mapRect(QRectF(logical)).toRect();
    };
    const QPoint point =
        toAsked.inverted().map(QPoint(arguments.value(0).toInt(), arguments.value(1).toInt()));
    const QString member = message.member();
    if (message.interface() == componentInterface) {
        const QRect rect = asked(accessible.rect());
        if (member == u"GetExtents") {
            return message.createReply(QVariant::fromValue(rect));
        }
        if (member == u"GetPosition") {
            return message.createReply({rect.x(), rect.y()});
        }
        if (member == u"GetSize") {
            return message.createReply({rect.width(), rect.height()});
        }
        if (member == u"Contains") {
            return message.createReply(accessible.rect().contains(point));
        }
        if (member == u"GetAccessibleAtPoint") {
            return message.createReply(reference(connection, deepestAt(accessible, point)));
        }
    }
    QAccessibleTextInterface* text = accessible.textInterface();
    if (message.interface() == textInterface && text != nullptr) {
        std::optional<QRect> rect;
        if (member == u"GetCharacterExtents") {
            rect = asked(text->characterRect(arguments.value(0).toInt()));
        }
        if (member == u"GetRangeExtents") {
            rect = asked(rangeRect(*text, arguments.value(0).toInt(), arguments.value(1).toInt()));
        }
        if (rect) {
            return message.createReply({rect->x(), rect->y(), rect->width(), rect->height()});
        }
        if (member == u"GetOffsetAtPoint") {
            return message.createReply(text->offsetAtPoint(point));
        }
    }
    return std::nullopt;
}

// Qt's own adaptor of the accessible objects, which the program's stands in front of.
class PlaceAnswers final : public QDBusVirtualObject {
public:
    // Goes with the bridge's adaptor.
    explicit PlaceAnswers(QDBusVirtualObject& bridge)
        : QDBusVirtualObject(&bridge), m_bridge(bridge) {}

    QString introspect(const QString& path) const override { return m_bridge.introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        QAccessibleInterface* accessible = accessibleAt(message.path());
        const std::optional<QDBusMessage> answer =
            accessible != nullptr ? placeAnswer(message, connection, *accessible) : std::nullopt;
        return answer ? connection.send(*answer) : m_bridge.handleMessage(message, connection);
    }

private:
    QDBusVirtualObject& m_bridge;
};

// Once the bridge has put up its adaptor, which it does when it finds assistive technology.
void standInFrontOfBridge() {
    QSpiAccessibleBridge* bridge = QSpiAccessibleBridge::instance();
    if (bridge == nullptr || QGuiApplication::platformName() != u"xcb") {
        return;
    }
    QDBusConnection connection = bridge->dBusConnection();
    auto* adaptor =
        dynamic_cast<QDBusVirtualObject*>(connection.objectRegisteredAt(accessiblePath));
    if (adaptor == nullptr || dynamic_cast<PlaceAnswers*>(adaptor) != nullptr) {
        return;
    }
    connection.unregisterObject(accessiblePath, QDBusConnection::UnregisterTree);
    connection.registerVirtualObject(accessiblePath, new PlaceAnswers(*adaptor),
                                     QDBusConnection::SubPath);
}

class BridgeWatch final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active) {
            QTimer::singleShot(0, qApp, standInFrontOfBridge);
        }
    }
};

} // namespace

void reportAccessiblePlaces() {
    static BridgeWatch watch;
    static const bool watching = [] {
        QAccessible::installActivationObserver(&watch);
        return true;
    }();
    Q_UNUSED(watching);
    if (QAccessible::isActive()) {
        QTimer::singleShot(0, qApp, standInFrontOfBridge);
    }
}
