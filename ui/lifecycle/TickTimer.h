#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

// A repeating timer that drops a tick falling due while the handler of an earlier tick still
// runs, such as a handler waiting for the modal window it showed. Qt's event dispatchers
// happen to hold such a timer back as well, but not once it has been started anew; the guard
// makes the rule ours rather than theirs.
class TickTimer : public QTimer {
public:
    TickTimer(QObject* parent, const char* name, std::chrono::milliseconds interval,
              std::function<void()> handler);

private:
    void tick();

    std::function<void()> m_handler;
    bool m_handlerRunning = false;
};
