#include "ui/platform/BrokenPipe.h"

// Windows and the browser send no signal for a write to a closed pipe.
void ignoreBrokenPipe() {}
