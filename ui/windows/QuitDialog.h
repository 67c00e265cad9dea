#pragma once

#include "ui/lifecycle/ProgramWindow.h"

// `quit`: Yes asks for the end of the program, No hides the dialog.
class QuitDialog final : public ProgramWindow {
    Q_OBJECT

public:
    QuitDialog();

signals:
    // Yes was pressed.
    void programEndRequested();
};
