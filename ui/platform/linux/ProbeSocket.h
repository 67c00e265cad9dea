#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <chrono>
#include <cstddef>

// A connection to a local server that waits for nothing past its deadline: what the program asks
// of a bus or a display before the toolkit, which would wait without a limit, opens it.
class ProbeSocket {
public:
    using Clock = std::chrono::steady_clock;

    // Connects to the socket `name`, in the file system or, where `abstract`, Linux's abstract
    // namespace.
    ProbeSocket(const QByteArray& name, bool abstract, Clock::time_point deadline);
    // Connects over TCP to `port` on `host`, an IPv4 or IPv6 address in figures.
    ProbeSocket(const QByteArray& host, quint16 port, Clock::time_point deadline);
    // Whether `host` is an address in figures, which takes no name server to reach.
    static bool isNumericAddress(const QByteArray& host);
    ~ProbeSocket();
    ProbeSocket(const ProbeSocket&) = delete;
    ProbeSocket& operator=(const ProbeSocket&) = delete;

    bool isConnected() const { return m_connected; }
    bool send(const QByteArray& bytes);
    // The next `size` bytes, or fewer where the server closes the connection or the deadline
    // passes first.
    QByteArray receive(std::size_t size);
    // The next line up to its "\r\n", without it; an empty text where none came whole.
    QByteArray receiveLine();
    // Whether the server has closed the connection (or broken it) rather than kept silent.
    bool isClosed() const { return m_closed; }

private:
    void connectTo(const void* address, unsigned size);
    bool waitFor(short events) const;

    int m_fd = -1;
    Clock::time_point m_deadline;
    bool m_connected = false;
    bool m_closed = false;
};
