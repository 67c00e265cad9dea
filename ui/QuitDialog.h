#pragma once

#include "ui/FormWindow.h"

class Forms;

// `quit`: Yes ends the program, No hides the dialog.
class QuitDialog final : public FormWindow {
    Q_OBJECT

public:
    explicit QuitDialog(Forms& forms);
};
