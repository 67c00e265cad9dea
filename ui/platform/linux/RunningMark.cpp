#include "ui/platform/RunningMark.h"

// No installer looks for the running program here: the package manager replaces files in place.
void markProgramRunning(const char*) {}
