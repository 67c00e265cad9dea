#pragma once

#include "ui/lifecycle/ProgramWindow.h"

#include <chrono>

// `Title`, the start-up window. It takes no input; its timer ticks for as long as it is loaded.
class SplashWindow final : public ProgramWindow {
    Q_OBJECT

public:
    explicit SplashWindow(std::chrono::milliseconds timer1Interval);

signals:
    // A tick of Timer1; a tick that falls due while the handler of an earlier one runs is
    // dropped.
    void timer1Ticked();

protected:
    // The splash is never unloaded: its close box does nothing.
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
