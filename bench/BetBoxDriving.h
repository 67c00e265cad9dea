#pragma once
// What the bet box benchmarks share: a table of the game's own code shown on the offscreen
// platform, the process's CPU clock, its share of a core while the event loop waits, and keys
// sent to a widget as the window system would.
#include "dice/ClockRandomSource.h"
#include "ui/windows/TableWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <ctime>

// The table loaded and shown, as the program shows it, for as long as this lives.
struct ShownTable {
    ShownTable(int& argc, char** argv)
        : application((qputenv("QT_QPA_PLATFORM", "offscreen"), argc), argv), table(random) {
        table.loadEvent();
        table.show();
    }
    QApplication application;
    ClockRandomSource random;
    TableWindow table;
};

inline double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The share of one core the program takes over two seconds of waiting for the player.
inline double idleCpuPercent() {
    const double before = processSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle;
    QTimer::singleShot(2000, &idle, &QEventLoop::quit);
    idle.exec();
    return 100.0 * (processSeconds() - before) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

inline void sendKey(QWidget* to, int key, const QString& text = QString(),
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(to, &release);
}
