#include "ui/platform/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

void endProgramNow() {
    std::fflush(nullptr);
    std::_Exit(0);
}
