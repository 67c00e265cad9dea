#pragma once

#include "ui/FormWindow.h"

class Forms;

// `Title`, the start-up window. It takes no input, and its timer opens the table.
class SplashWindow final : public FormWindow {
    Q_OBJECT

public:
    explicit SplashWindow(Forms& forms);

protected:
    // The splash is never unloaded: its close box does nothing.
    void closeEvent(QCloseEvent* event) override;

private:
    void timer1Timer();

    Forms& m_forms;
};
