/*
 * Talks to a server over a non-blocking stream socket, under one deadline that connecting, sending
 * and receiving share. Both constructors fill in an address and pass it to connectTo, which sets
 * m_connected; a failure throws nothing, and later sends return false and receives return no
 * bytes. Where a call would block, waitFor polls for the time left. Sending and receiving set
 * m_closed when the connection ends, which tells that apart from silence.
 */
#include "ui/platform/linux/ProbeSocket.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstddef>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

ProbeSocket::ProbeSocket(const QByteArray& name, bool abstract, Clock::time_point deadline)
    : m_deadline(deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const qsizetype offset = abstract ? 1 : 0;
    // With Linux's 108-byte sun_path, a file name may take 107 bytes before its NUL, an abstract
    // one 106 after its leading NUL.
    if (name.size() + offset >= qsizetype(sizeof address.sun_path)) {
        return;
    }
    std::copy(name.begin(), name.end(), address.sun_path + offset);
    // An abstract name is as long as it is, with no terminating NUL.
    connectTo(&address, unsigned(offsetof(sockaddr_un, sun_path) + std::size_t(offset) +
                                 std::size_t(name.size()) + (abstract ? 0 : 1)));
}

ProbeSocket::ProbeSocket(const QByteArray& host, quint16 port, Clock::time_point deadline)
    : m_deadline(deadline) {
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    v4.sin_port = htons(port);
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(port);
    if (::inet_pton(AF_INET, host.constData(), &v4.sin_addr) == 1) {
        connectTo(&v4, sizeof v4);
    } else if (::inet_pton(AF_INET6, host.constData(), &v6.sin6_addr) == 1) {
        connectTo(&v6, sizeof v6);
    }
}

bool ProbeSocket::isNumericAddress(const QByteArray& host) {
    // Sixteen bytes, so it has room for an address of either family.
    in6_addr address{};
    return ::inet_pton(AF_INET, host.constData(), &address) == 1 ||
           ::inet_pton(AF_INET6, host.constData(), &address) == 1;
}

void ProbeSocket::connectTo(const void* address, unsigned size) {
    const auto* generic = static_cast<const sockaddr*>(address);
    m_fd = ::socket(generic->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        return;
    }
    if (::connect(m_fd, generic, socklen_t(size)) == 0) {
        m_connected = true;
        return;
    }
    if (errno != EINPROGRESS || !waitFor(POLLOUT)) {
        return;
    }
    // Writable means only that the attempt has ended; SO_ERROR says whether it succeeded or was,
    // say, refused.
    int error = 0;
    socklen_t errorSize = sizeof error;
    m_connected = ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &errorSize) == 0 && error == 0;
}

ProbeSocket::~ProbeSocket() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool ProbeSocket::waitFor(short events) const {
    // Rounds down, so 0.9 ms left counts as none. A negative time must not reach poll, which would
    // wait without limit.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
    pollfd watched{m_fd, events, 0};
    return left > 0 && ::poll(&watched, 1, static_cast<int>(left)) == 1 &&
           (watched.revents & (events | POLLHUP | POLLERR)) != 0;
}

bool ProbeSocket::send(const QByteArray& bytes) {
    qsizetype sent = 0;
    while (m_connected && sent < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and by default
        // end the program.
        const ssize_t written =
            ::send(m_fd, bytes.constData() + sent, std::size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
        } else if (written < 0 && errno == EAGAIN && waitFor(POLLOUT)) {
            continue;
        } else {
            m_closed = written < 0 && errno != EAGAIN;
            return false;
        }
    }
    return m_connected;
}

QByteArray ProbeSocket::receive(std::size_t size) {
    QByteArray bytes;
    while (m_connected && !m_closed && std::size_t(bytes.size()) < size && waitFor(POLLIN)) {
        char buffer[256];
        // Takes no more than was asked for, leaving the rest for the next call: 300 bytes come as
        // at most 256, then 44.
        const ssize_t got =
            ::recv(m_fd, buffer, std::min(sizeof buffer, size - std::size_t(bytes.size())), 0);
        if (got > 0) {
            bytes.append(buffer, got);
        } else if (got == 0 || errno != EAGAIN) {
            m_closed = true;
        }
    }
    return bytes;
}

QByteArray ProbeSocket::receiveLine() {
    // A line of the bus's handshake is short: a longer one is not the bus's.
    constexpr std::size_t longestLine = 512;
    QByteArray line;
    while (!line.endsWith("\r\n") && std::size_t(line.size()) < longestLine) {
        // Byte by byte, so that nothing after the line's end is consumed.
        const QByteArray next = receive(1);
        if (next.isEmpty()) {
            return {};
        }
        line += next;
    }
    return line.endsWith("\r\n") ? line.chopped(2) : QByteArray();
}
