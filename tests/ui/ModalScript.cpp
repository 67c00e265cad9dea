#include "ModalScript.h"

#include "UiDriver.h"

#include <QDateTime>
#include <QTest>

namespace {

constexpr qint64 stepTimeoutMs = 10000;

qint64 now() {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

ModalScript::ModalScript() {
    m_poller.setInterval(10);
    connect(&m_poller, &QTimer::timeout, this, &ModalScript::poll);
}

void ModalScript::step(const char* what, std::function<bool()> ready,
                       std::function<void()> action) {
    if (m_steps.empty()) {
        m_waitingSince = now();
    }
    m_steps.push_back({what, std::move(ready), std::move(action)});
    m_poller.start();
}

bool ModalScript::finish() {
    const bool ended =
        QTest::qWaitFor([this] { return m_steps.empty() || m_failed; }, 3 * stepTimeoutMs);
    if (!ended) {
        abandon("the script did not finish");
    }
    return !m_failed;
}

void ModalScript::poll() {
    if (m_steps.empty() || m_failed) {
        m_poller.stop();
        return;
    }
    Step& next = m_steps.front();
    if (!next.ready()) {
        if (now() - m_waitingSince > stepTimeoutMs) {
            abandon(next.what);
        }
        return;
    }
    const Step current = std::move(next);
    m_steps.pop_front();
    m_waitingSince = now();
    current.action();
    if (QTest::currentTestFailed()) {
        abandon(current.what);
    }
}

void ModalScript::abandon(const char* why) {
    m_failed = true;
    m_poller.stop();
    if (!QTest::currentTestFailed()) {
        QTest::qFail(why, __FILE__, __LINE__);
    }
    stopAllWindows();
}
