#include "ui/platform/DisplayProbe.h"

#include "ui/platform/linux/ProbeSocket.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <QtGlobal>
#include <chrono>
#include <cstdint>
#include <optional>

namespace {

QString quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

using namespace std::chrono_literals;
using Clock = ProbeSocket::Clock;

// A display answers a new client in milliseconds; a few seconds allow for a busy machine.
constexpr auto answerTimeout = 3s;

DisplayAnswer judge(const ProbeSocket& socket, const QByteArray& reply, bool understood) {
    if (understood) {
        return DisplayAnswer::answers;
    }
    return socket.isClosed() && reply.isEmpty() ? DisplayAnswer::hangsUp : DisplayAnswer::silent;
}

// Where an X display listens (":0", ":0.1", "unix:0", "127.0.0.1:10.0"): its host, empty for
// this machine's local socket, and its number; nothing for one this cannot ask without waiting
// on a name server, or written in a way the X library may read otherwise.
struct XServerPlace {
    QByteArray host;
    quint16 number;
};

std::optional<XServerPlace> xServerPlace(const QByteArray& display) {
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0) {
        return std::nullopt;
    }
    QByteArray host = display.left(colon);
    // "::1:0" names the IPv6 loopback; "host::0" a DECnet node, which this does not ask.
    if (host.endsWith(':') && !host.startsWith(':')) {
        return std::nullopt;
    }
    if (host == "unix") {
        host.clear();
    } else if (host == "localhost") {
        host = "127.0.0.1";
    }
    bool isNumber = false;
    const uint number = display.mid(colon + 1).split('.').front().toUInt(&isNumber);
    // A display listens on TCP port 6000 plus its number.
    if (!isNumber || number > 65535 - 6000) {
        return std::nullopt;
    }
    return XServerPlace{host, quint16(number)};
}

// Connects `server` where the X library would: on this machine the abstract socket, then the
// file; on another, over TCP.
void connectToXServer(const XServerPlace& place, Clock::time_point deadline,
                      std::optional<ProbeSocket>& server) {
    if (!place.host.isEmpty()) {
        server.emplace(place.host, quint16(6000 + place.number), deadline);
        return;
    }
    const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(place.number);
    for (const bool abstract : {true, false}) {
        if (server.emplace(name, abstract, deadline).isConnected()) {
            return;
        }
    }
}

DisplayAnswer askXDisplay() {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.trimmed().isEmpty()) {
        return DisplayAnswer::absent;
    }
    const std::optional<XServerPlace> place = xServerPlace(display);
    // A host by name is asked of a name server, which may not answer either: left to the X
    // library, as are the ways of writing a display this does not know.
    if (!place || (!place->host.isEmpty() && !ProbeSocket::isNumericAddress(place->host))) {
        return DisplayAnswer::answers;
    }
    std::optional<ProbeSocket> server;
    connectToXServer(*place, Clock::now() + answerTimeout, server);
    if (!server->isConnected()) {
        return DisplayAnswer::absent;
    }
    // The connection setup, little-endian, protocol 11.0, without a cookie: a server that wants
    // one still answers, refusing.
    QByteArray setup(12, '\0');
    setup[0] = 'l';
    qToLittleEndian(std::uint16_t(11), setup.data() + 2);
    if (!server->send(setup)) {
        return DisplayAnswer::hangsUp;
    }
    // The reply's first byte says failed (0), success (1) or authenticate (2).
    const QByteArray reply = server->receive(8);
    return judge(*server, reply, reply.size() == 8 && std::uint8_t(reply[0]) <= 2);
}

DisplayAnswer askWaylandDisplay() {
    // A socket handed over by the compositor is its own; nothing to ask.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        return DisplayAnswer::answers;
    }
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        name = "wayland-0";
    }
    if (!name.startsWith('/')) {
        const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty()) {
            return DisplayAnswer::absent;
        }
        name = runtimeDir + '/' + name;
    }
    ProbeSocket compositor(name, false, Clock::now() + answerTimeout);
    if (!compositor.isConnected()) {
        return DisplayAnswer::absent;
    }
    // wl_display (object 1) sync (request 0), 12 bytes, making the callback object 2; the
    // compositor answers with its done event, or with an error on the display.
    QByteArray sync(12, '\0');
    qToUnaligned(std::uint32_t(1), sync.data());
    qToUnaligned(std::uint32_t(12 << 16), sync.data() + 4);
    qToUnaligned(std::uint32_t(2), sync.data() + 8);
    if (!compositor.send(sync)) {
        return DisplayAnswer::hangsUp;
    }
    const QByteArray reply = compositor.receive(8);
    const auto object = reply.size() == 8 ? qFromUnaligned<std::uint32_t>(reply.constData()) : 0;
    return judge(compositor, reply, object == 1 || object == 2);
}

} // namespace

DisplayAnswer askDisplay(const QString& platform) {
    if (platform == QLatin1String("xcb")) {
        return askXDisplay();
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        return askWaylandDisplay();
    }
    return DisplayAnswer::answers;
}

// Those QT_QPA_PLATFORM lists, else Wayland in a Wayland session, then X.
QStringList platformsTried() {
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!chosen.isEmpty()) {
        QStringList platforms;
        for (const QString& entry : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            platforms << entry.section(QLatin1Char(':'), 0, 0);
        }
        return platforms;
    }
    QStringList platforms;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")) {
        platforms << QStringLiteral("wayland");
    }
    platforms << QStringLiteral("xcb");
    return platforms;
}

QString describeDisplay(const QString& platform) {
    if (platform == QLatin1String("xcb")) {
        return qEnvironmentVariableIsSet("DISPLAY")
                   ? QStringLiteral("the X display ") + quoted(qEnvironmentVariable("DISPLAY"))
                   : QStringLiteral("an X display (DISPLAY is not set)");
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        return QStringLiteral("the Wayland display ") +
               quoted(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
    }
    return QStringLiteral("the platform ") + quoted(platform);
}
