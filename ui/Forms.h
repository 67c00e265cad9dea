#pragma once

#include "ui/FormSlot.h"

#include <chrono>
#include <functional>

class AboutDialog;
class QuitDialog;
class RandomSource;
class SplashWindow;
class TableWindow;

// The program's four windows and what they share: the random source and the end of the program.
class Forms {
public:
    using EndProgram = std::function<void()>;

    // Tests shorten the splash timer; the program runs with the default.
    Forms(RandomSource& random, EndProgram endProgram,
          std::chrono::milliseconds timer1Interval = std::chrono::milliseconds(2000));
    ~Forms();

    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // Program start: the splash window is loaded and shown.
    void start();

    // Stops the program at once.
    void endProgram();

    RandomSource& random() { return m_random; }
    std::chrono::milliseconds timer1Interval() const { return m_timer1Interval; }

    FormSlot<SplashWindow> Title;
    FormSlot<TableWindow> zarvo1;
    FormSlot<AboutDialog> about;
    FormSlot<QuitDialog> quit;

private:
    RandomSource& m_random;
    EndProgram m_endProgram;
    std::chrono::milliseconds m_timer1Interval;
};
