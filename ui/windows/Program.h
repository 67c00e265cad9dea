#pragma once

#include "ui/lifecycle/WindowSlot.h"

#include <QSize>
#include <chrono>
#include <functional>

class AboutDialog;
class QuitDialog;
class RandomSource;
class SplashWindow;
class TableWindow;

// The program's four windows and the one place where they are connected to each other: each
// window knows only its own controls and says through signals what happens to it.
class Program {
public:
    using EndProgram = std::function<void()>;

    // Tests shorten the splash timer; the program runs with the default.
    Program(RandomSource& random, EndProgram endProgram,
            std::chrono::milliseconds timer1Interval = std::chrono::milliseconds(2000));
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Program start: the splash window is loaded and shown.
    void start();

    // No screen smaller than this in either direction can show any of the windows whole.
    static QSize smallestWindowSize();

    WindowSlot<SplashWindow> Title;
    WindowSlot<TableWindow> zarvo1;
    WindowSlot<AboutDialog> about;
    WindowSlot<QuitDialog> quit;

private:
    SplashWindow* makeTitle();
    TableWindow* makeZarvo1();
    QuitDialog* makeQuit();

    RandomSource& m_random;
    EndProgram m_endProgram;
    std::chrono::milliseconds m_timer1Interval;
};
