#include "ui/platform/SessionBus.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A bus that answers at all does so in milliseconds.
constexpr auto answerTimeout = 1s;

// An address that every D-Bus library refuses at once, so nothing waits and nothing is
// started in place of the bus.
constexpr char refusedAddress[] = "unix:path=/dev/null";

// Closes the socket however the probe ends.
class Socket {
public:
    Socket() : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

bool waitFor(int fd, short events, Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd watched{fd, events, 0};
    return left > 0 && ::poll(&watched, 1, static_cast<int>(left)) == 1 &&
           (watched.revents & events) != 0;
}

// The socket of one address entry ("unix:path=…" or "unix:abstract=…"), or nothing for a
// transport this cannot try.
std::optional<sockaddr_un> unixSocketOf(const QByteArray& entry) {
    if (!entry.startsWith("unix:")) {
        return std::nullopt;
    }
    for (const QByteArray& pair : entry.mid(5).split(',')) {
        const bool abstract = pair.startsWith("abstract=");
        if (!abstract && !pair.startsWith("path=")) {
            continue;
        }
        const QByteArray name = QByteArray::fromPercentEncoding(pair.mid(pair.indexOf('=') + 1));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const qsizetype offset = abstract ? 1 : 0;
        if (name.size() + offset >= qsizetype(sizeof address.sun_path)) {
            return std::nullopt;
        }
        std::copy(name.begin(), name.end(), address.sun_path + offset);
        return address;
    }
    return std::nullopt;
}

// Whether the bus at `address` takes a connection and answers the first step of the
// handshake before the deadline.
bool answers(const sockaddr_un& address, Clock::time_point deadline) {
    const Socket socket;
    if (socket.fd() < 0) {
        return false;
    }
    const auto* generic = reinterpret_cast<const sockaddr*>(&address);
    if (::connect(socket.fd(), generic, sizeof address) != 0) {
        if (errno != EINPROGRESS || !waitFor(socket.fd(), POLLOUT, deadline)) {
            return false;
        }
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            return false;
        }
    }
    // The client's first byte is a NUL; then it offers its user id to be checked.
    const QByteArray hello =
        QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(::getuid()).toHex() + "\r\n";
    if (::send(socket.fd(), hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) !=
        hello.size()) {
        return false;
    }
    // Any reply will do: a bus that refuses the offer still answers.
    char reply[64];
    return waitFor(socket.fd(), POLLIN, deadline) &&
           ::recv(socket.fd(), reply, sizeof reply, 0) > 0;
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
        const std::optional<sockaddr_un> socket = unixSocketOf(entry);
        // A transport this cannot try is left to the toolkit.
        if (!socket || answers(*socket, deadline)) {
            return;
        }
    }
    std::fprintf(stderr, "zarvo: the session bus (%s) does not answer; accessibility is off\n",
                 address.constData());
    qputenv("DBUS_SESSION_BUS_ADDRESS", refusedAddress);
}
