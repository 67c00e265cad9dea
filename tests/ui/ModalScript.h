#pragma once

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

// Steps that run one after the other from the event loop, each once its condition holds: they
// run inside whatever modal window is showing, so a test can drive a window while the call that
// showed it still waits. A step that fails or never becomes ready stops all windows, so every
// modal loop returns and the test can report it.
class ModalScript : public QObject {
public:
    ModalScript();

    void step(const char* what, std::function<bool()> ready, std::function<void()> action);

    // Waits until every step has run; false if one failed or never became ready.
    bool finish();

private:
    struct Step {
        const char* what;
        std::function<bool()> ready;
        std::function<void()> action;
    };

    void poll();
    void abandon(const char* why);

    std::deque<Step> m_steps;
    QTimer m_poller;
    qint64 m_waitingSince = 0;
    bool m_failed = false;
};
