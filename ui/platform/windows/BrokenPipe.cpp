#include "ui/platform/BrokenPipe.h"

// Windows sends no signal for a write to a closed pipe.
void ignoreBrokenPipe() {}
