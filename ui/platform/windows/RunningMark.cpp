#include "ui/platform/RunningMark.h"

#include <windows.h>

// A mutex named after the app id, in the session's namespace, where the installer runs too.
// Its handle is never closed: the mutex goes when the process ends, however it ends.
void markProgramRunning(const char* appId) {
    CreateMutexA(nullptr, FALSE, appId);
}
