#pragma once

#include "ui/lifecycle/ProgramWindow.h"

// `quit`: Yes asks for the end of the program, No hides the dialog.
class QuitDialog final : public ProgramWindow {
    Q_OBJECT

public:
    QuitDialog();

    // The client size: the smallest of the program's windows.
    static QSize clientSize();

signals:
    // Yes was pressed.
    void programEndRequested();
};
