#pragma once

#include "ui/lifecycle/ProgramWindow.h"

// `about`: the banner, the version and the credit; OK hides it.
class AboutDialog final : public ProgramWindow {
    Q_OBJECT

public:
    AboutDialog();
};
