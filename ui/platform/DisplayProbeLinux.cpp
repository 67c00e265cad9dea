#include "ui/platform/DisplayProbe.h"
#include "ui/platform/UnixSocket.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <QtGlobal>
#include <chrono>
#include <cstdint>
#include <optional>

namespace {

using namespace std::chrono_literals;
using Clock = UnixSocket::Clock;

// A display answers a new client in milliseconds; a few seconds allow for a busy machine.
constexpr auto answerTimeout = 3s;

DisplayAnswer judge(const UnixSocket& socket, const QByteArray& reply, bool understood) {
    if (understood) {
        return DisplayAnswer::answers;
    }
    return socket.isClosed() && reply.isEmpty() ? DisplayAnswer::hangsUp : DisplayAnswer::silent;
}

// The number of a local X display (":0", ":0.1", "unix:0"), or nothing for one this cannot
// ask: on another host, or written in a way the X library may read otherwise.
std::optional<QByteArray> localXDisplayNumber(const QByteArray& display) {
    const qsizetype colon = display.lastIndexOf(':');
    const QByteArray host = display.left(colon);
    if (colon < 0 || (!host.isEmpty() && host != "unix")) {
        return std::nullopt;
    }
    const QByteArray number = display.mid(colon + 1).split('.').front();
    bool isNumber = false;
    number.toUInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

DisplayAnswer askXDisplay() {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.trimmed().isEmpty()) {
        return DisplayAnswer::absent;
    }
    const std::optional<QByteArray> number = localXDisplayNumber(display);
    if (!number) {
        return DisplayAnswer::answers;
    }
    const auto deadline = Clock::now() + answerTimeout;
    // The X library tries the abstract socket first, then the file.
    const QByteArray name = "/tmp/.X11-unix/X" + *number;
    std::optional<UnixSocket> server;
    for (const bool abstract : {true, false}) {
        if (server.emplace(name, abstract, deadline).isConnected()) {
            break;
        }
    }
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
    UnixSocket compositor(name, false, Clock::now() + answerTimeout);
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
