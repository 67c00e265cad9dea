#pragma once

#include <QByteArray>
#include <QString>
#include <thread>

// A local server of the test's own standing in for a bus or a display that has gone wrong: it
// takes every connection and then keeps silent, or reads the client's first bytes and hangs up
// without a word, or answers them with a reply of its own and keeps silent after. It serves from a
// thread of its own while the test waits on the program.
class FakeServer {
public:
    enum class Manner { silent, hangsUp, replies };

    // An X display of its own: on this machine's abstract socket, or over TCP on the loopback.
    struct OnFreeXDisplay {
        bool overTcp = false;
    };

    // Listens at `path` in the file system.
    FakeServer(const QString& path, Manner manner, const QByteArray& reply = {});
    // Listens as an X display, on a display number no server holds.
    FakeServer(OnFreeXDisplay where, Manner manner);
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    bool isListening() const { return m_listening; }
    // The X display it stands for (":N", "127.0.0.1:N"), where it is one.
    QString display() const { return m_display; }

private:
    bool listen(const QByteArray& name, bool abstract);
    bool listenOnLoopback();
    void start();
    void serve();

    Manner m_manner;
    QByteArray m_reply;
    int m_fd = -1;
    int m_stop[2] = {-1, -1};
    bool m_listening = false;
    QString m_display;
    std::thread m_thread;
};
