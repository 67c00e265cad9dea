/*
 * Accepts connections on a Unix socket or on loopback TCP and treats each client according to one
 * Manner. The constructors bind and listen on the caller's thread, so isListening() and display()
 * are settled before a test uses them. start() then makes the stop pipe and the thread, which runs
 * serve() with a client list of its own. The destructor wakes that thread through the pipe and
 * joins it before closing the shared descriptors.
 */
#include "FakeServer.h"

#include <QFile>
#include <algorithm>
#include <cstddef>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

FakeServer::FakeServer(const QString& path, Manner manner, const QByteArray& reply)
    : m_manner(manner), m_reply(reply) {
    if (listen(QFile::encodeName(path), false)) {
        start();
    }
}

FakeServer::FakeServer(OnFreeXDisplay where, Manner manner) : m_manner(manner) {
    if (where.overTcp) {
        // A port the system picks, far above 6000, is display number port - 6000.
        if (listenOnLoopback()) {
            sockaddr_in address{};
            socklen_t size = sizeof address;
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size);
            m_display = QStringLiteral("127.0.0.1:%1").arg(ntohs(address.sin_port) - 6000);
            start();
        }
        return;
    }
    // Display numbers far above the ones servers pick for themselves; the bind itself claims
    // one, so tests that start together never share it.
    for (int number = 4000 + int(::getpid() % 2000); number < 64000; number += 97) {
        if (listen("/tmp/.X11-unix/X" + QByteArray::number(number), true)) {
            m_display = QStringLiteral(":%1").arg(number);
            start();
            return;
        }
    }
}

FakeServer::~FakeServer() {
    if (m_thread.joinable()) {
        const char stop = 0;
        // The byte's value doesn't matter: serve() ends as soon as the pipe has anything to
        // report.
        [[maybe_unused]] const ssize_t written = ::write(m_stop[1], &stop, 1);
        m_thread.join();
    }
    for (const int fd : {m_fd, m_stop[0], m_stop[1]}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

bool FakeServer::listen(const QByteArray& name, bool abstract) {
    // The next display number is tried on the same socket when a bind has failed.
    if (m_fd < 0) {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    std::copy(name.begin(), name.end(), address.sun_path + offset);
    // An abstract name begins with a NUL and its length is exact, so no closing NUL is counted; a
    // path counts one. "/tmp/.X11-unix/X4345" takes 1 + 20 bytes after the offset.
    const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + offset +
                                std::size_t(name.size()) + (abstract ? 0 : 1));
    m_listening = ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
                  ::listen(m_fd, 16) == 0;
    return m_listening;
}

bool FakeServer::listenOnLoopback() {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at zero, which has the system choose a free one.
    m_listening = ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                  ::listen(m_fd, 16) == 0;
    return m_listening;
}

void FakeServer::start() {
    // Without the pipe the thread could not be told to end, so none is started.
    if (::pipe2(m_stop, O_CLOEXEC) != 0) {
        m_listening = false;
        return;
    }
    m_thread = std::thread([this] { serve(); });
}

void FakeServer::serve() {
    // The clients it keeps silent with, and whether each still waits for its reply.
    std::vector<std::pair<int, bool>> clients;
    for (;;) {
        // Client i is entry i + 2, after the pipe and the listening socket.
        std::vector<pollfd> watched{{m_stop[0], POLLIN, 0}, {m_fd, POLLIN, 0}};
        for (const auto& [fd, waiting] : clients) {
            // With no events asked for, poll still reports a hang-up or an error, but unread bytes
            // don't wake the loop.
            watched.push_back({fd, short(waiting ? POLLIN : 0), 0});
        }
        if (::poll(watched.data(), watched.size(), -1) < 0 || watched[0].revents != 0) {
            break;
        }
        std::vector<std::pair<int, bool>> kept;
        for (std::size_t i = 0; i < clients.size(); ++i) {
            auto [fd, waiting] = clients[i];
            const short events = watched[i + 2].revents;
            bool hangUp = false;
            if (waiting && (events & POLLIN) != 0) {
                char request[256];
                // Each client is answered once at most.
                waiting = false;
                hangUp = m_manner == Manner::hangsUp;
                if (::recv(fd, request, sizeof request, 0) > 0 && !hangUp) {
                    [[maybe_unused]] const ssize_t sent =
                        ::send(fd, m_reply.constData(), std::size_t(m_reply.size()), MSG_NOSIGNAL);
                }
            }
            // A client that has gone is let go, or its hang-up would wake the loop for ever.
            if (hangUp || (events & (POLLHUP | POLLERR)) != 0) {
                ::close(fd);
            } else {
                kept.emplace_back(fd, waiting);
            }
        }
        clients = std::move(kept);
        // New clients join after the loop above, which needs the list to match what was polled.
        if ((watched[1].revents & POLLIN) != 0) {
            const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                clients.emplace_back(client, m_manner != Manner::silent);
            }
        }
    }
    for (const auto& client : clients) {
        ::close(client.first);
    }
}
