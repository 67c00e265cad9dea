#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

// A repeating timer that drops a tick falling due while the handler of an earlier tick still
// runs. Qt delivers timer events inside nested event loops, such as the one of a modal window
// that a tick's handler shows, so without the guard a tick could run inside another.
class FormTimer : public QTimer {
public:
    FormTimer(QObject* parent, const char* name, std::chrono::milliseconds interval,
              std::function<void()> handler);

private:
    void tick();

    std::function<void()> m_handler;
    bool m_handlerRunning = false;
};
