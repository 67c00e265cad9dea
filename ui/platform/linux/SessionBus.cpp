#include "ui/platform/SessionBus.h"

#include "ui/platform/linux/ProbeSocket.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <QtGlobal>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = ProbeSocket::Clock;

// A bus that answers at all does so in milliseconds.
constexpr auto answerTimeout = 1s;

// An address that every D-Bus library refuses at once, so nothing waits and nothing is
// started in place of the bus.
constexpr char refusedAddress[] = "unix:path=/dev/null";

struct SocketName {
    QByteArray name;
    bool abstract;
};

// The socket of one address entry ("unix:path=…" or "unix:abstract=…"), or nothing for a
// transport this cannot try.
std::optional<SocketName> unixSocketOf(const QByteArray& entry) {
    if (!entry.startsWith("unix:")) {
        return std::nullopt;
    }
    for (const QByteArray& pair : entry.mid(5).split(',')) {
        const bool abstract = pair.startsWith("abstract=");
        if (abstract || pair.startsWith("path=")) {
            return SocketName{QByteArray::fromPercentEncoding(pair.mid(pair.indexOf('=') + 1)),
                              abstract};
        }
    }
    return std::nullopt;
}

// Pads a message being built to the next multiple of `alignment`, as D-Bus aligns its values.
void align(QByteArray& message, qsizetype alignment) {
    message.append((alignment - message.size() % alignment) % alignment, '\0');
}

// One header field of a message: its code, then a variant holding a string or an object path.
void appendField(QByteArray& message, char code, char type, const QByteArray& value) {
    align(message, 8);
    message += code;
    message += '\1';
    message += type;
    message += '\0';
    align(message, 4);
    message += QByteArray(4, '\0');
    qToLittleEndian(std::uint32_t(value.size()), message.data() + message.size() - 4);
    message += value;
    message += '\0';
}

// The first call every client makes: Hello to the bus itself, little-endian, serial 1, no body.
QByteArray helloCall() {
    QByteArray message("l\1\0\1", 4);
    message += QByteArray(12, '\0');
    qToLittleEndian(std::uint32_t(1), message.data() + 8);
    appendField(message, 1, 'o', "/org/freedesktop/DBus");
    appendField(message, 2, 's', "org.freedesktop.DBus");
    appendField(message, 3, 's', "Hello");
    appendField(message, 6, 's', "org.freedesktop.DBus");
    qToLittleEndian(std::uint32_t(message.size() - 16), message.data() + 12);
    align(message, 8);
    return message;
}

// Whether what listens at `socket` is a D-Bus bus that answers before the deadline: it takes
// the user's id, then returns the Hello call, as a bus does for every client.
bool answers(const SocketName& socket, Clock::time_point deadline) {
    ProbeSocket bus(socket.name, socket.abstract, deadline);
    // The client's first byte is a NUL; then it offers its user id to be checked.
    const QByteArray offer =
        QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(::getuid()).toHex() + "\r\n";
    if (!bus.send(offer) || !bus.receiveLine().startsWith("OK ") ||
        !bus.send("BEGIN\r\n" + helloCall())) {
        return false;
    }
    // The reply's fixed header: byte order, a method return or an error, flags, version 1.
    const QByteArray reply = bus.receive(16);
    return reply.size() == 16 && (reply[0] == 'l' || reply[0] == 'B') &&
           (reply[1] == 2 || reply[1] == 3) && reply[3] == 1;
}

// The address libdbus would use: the variable, else the bus of the user's runtime folder.
QByteArray sessionBusAddress() {
    const QByteArray set = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!set.isEmpty()) {
        return set;
    }
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {};
    if (!runtimeDir.isEmpty() && ::stat((runtimeDir + "/bus").constData(), &status) == 0 &&
        S_ISSOCK(status.st_mode)) {
        return "unix:path=" + runtimeDir + "/bus";
    }
    return {};
}

} // namespace

void avoidSilentSessionBus() {
    const QByteArray address = sessionBusAddress();
    if (address.isEmpty()) {
        // Without this, libdbus would launch a bus of its own that outlives the program.
        qputenv("DBUS_SESSION_BUS_ADDRESS", refusedAddress);
        return;
    }
    const auto deadline = Clock::now() + answerTimeout;
    for (const QByteArray& entry : address.split(';')) {
        const std::optional<SocketName> socket = unixSocketOf(entry);
        // A transport this cannot try is left to the toolkit.
        if (!socket || answers(*socket, deadline)) {
            return;
        }
    }
    std::fprintf(stderr, "zarvo: the session bus (%s) does not answer; accessibility is off\n",
                 address.constData());
    qputenv("DBUS_SESSION_BUS_ADDRESS", refusedAddress);
}
