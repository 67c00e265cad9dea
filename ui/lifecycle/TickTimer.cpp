#include "ui/lifecycle/TickTimer.h"

#include <QScopedValueRollback>

TickTimer::TickTimer(QObject* parent, const char* name, std::chrono::milliseconds interval,
                     std::function<void()> handler)
    : QTimer(parent), m_handler(std::move(handler)) {
    setObjectName(QString::fromLatin1(name));
    setInterval(interval);
    // A coarse timer may fire up to 5 % late: 100 ms of the splash's 2000.
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, &TickTimer::tick);
    start();
}

void TickTimer::tick() {
    if (m_handlerRunning) {
        return;
    }
    const QScopedValueRollback running(m_handlerRunning, true);
    m_handler();
}
