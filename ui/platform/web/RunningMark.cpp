#include "ui/platform/RunningMark.h"

// No installer looks for a game running in a page.
void markProgramRunning(const char*) {}
