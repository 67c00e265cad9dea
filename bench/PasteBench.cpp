// Pastes of growing size into the bet box of a table on the offscreen platform: what each costs
// while it sits in the box (CPU over two idle seconds, resident memory), how long a Roll Dice
// press then takes to be answered and drawn, and the memory and idle CPU once the press has
// reset the box.
#include "ProcessStatus.h"
#include "dice/ClockRandomSource.h"
#include "ui/windows/TableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

constexpr int idleMilliseconds = 2000;

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The share of one core the program takes while it waits for the player.
double idleCpuPercent() {
    const double before = processSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle;
    QTimer::singleShot(idleMilliseconds, &idle, &QEventLoop::quit);
    idle.exec();
    return 100.0 * (processSeconds() - before) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

void sendKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(to, &release);
}

void measure(TableWindow& table, qsizetype pastedBytes) {
    auto* bet = table.findChild<QLineEdit*>(QStringLiteral("bet"));
    auto* roll = table.findChild<QPushButton*>(QStringLiteral("roolincom"));
    table.findChild<QRadioButton*>(QStringLiteral("passbut"))->click();
    const double idleBefore = idleCpuPercent();
    const long before = processStatusKilobytes("VmRSS:");

    QGuiApplication::clipboard()->setText(QString(pastedBytes, u'9'));
    bet->setFocus();
    bet->selectAll();
    sendKey(bet, Qt::Key_V, Qt::ControlModifier);
    // The text stays with the application it was copied from.
    QGuiApplication::clipboard()->clear();
    const double idleHolding = idleCpuPercent();
    const long holding = processStatusKilobytes("VmRSS:");

    QElapsedTimer press;
    press.start();
    roll->click();
    table.repaint();
    const double pressMs = static_cast<double>(press.nsecsElapsed()) / 1e6;
    const double idleAfter = idleCpuPercent();
    const long after = processStatusKilobytes("VmRSS:");

    std::printf(
        "| %lld | %.1f %% | %.1f %% | %.2f ms | %.1f %% | %ld → %ld → %ld kB (%+.1f %%) |\n",
        static_cast<long long>(pastedBytes), idleBefore, idleHolding, pressMs, idleAfter, before,
        holding, after, 100.0 * static_cast<double>(after - before) / static_cast<double>(before));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClockRandomSource random;
    TableWindow table(random);
    table.loadEvent();
    table.show();
    QApplication::processEvents();

    std::printf(
        "| pasted bytes | idle CPU before | idle CPU holding it | press answered and drawn | "
        "idle CPU after | resident memory before → holding → after |\n"
        "|---|---|---|---|---|---|\n");
    for (const qsizetype bytes : {10, 100'000, 1'000'000, 10'000'000}) {
        measure(table, bytes);
    }
    return 0;
}
