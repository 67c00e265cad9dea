#include "ui/FormTimer.h"

#include <QScopedValueRollback>

FormTimer::FormTimer(QObject* parent, const char* name, std::chrono::milliseconds interval,
                     std::function<void()> handler)
    : QTimer(parent), m_handler(std::move(handler)) {
    setObjectName(QString::fromLatin1(name));
    setInterval(interval);
    connect(this, &QTimer::timeout, this, &FormTimer::tick);
    start();
}

void FormTimer::tick() {
    if (m_handlerRunning) {
        return;
    }
    const QScopedValueRollback running(m_handlerRunning, true);
    m_handler();
}
