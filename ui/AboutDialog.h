#pragma once

#include "ui/FormWindow.h"

// `about`: the banner, the version and the credit; OK hides it.
class AboutDialog final : public FormWindow {
    Q_OBJECT

public:
    AboutDialog();
};
