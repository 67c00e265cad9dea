#include "ui/platform/DisplayProbe.h"

// Windows and the browser have one display, which is always there and answers.
DisplayAnswer askDisplay(const QString&) {
    return DisplayAnswer::answers;
}
