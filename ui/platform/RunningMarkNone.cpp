#include "ui/platform/RunningMark.h"

// Only the Windows installer looks for the running program.
void markProgramRunning() {}
