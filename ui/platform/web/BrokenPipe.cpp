#include "ui/platform/BrokenPipe.h"

// A page's standard error is the browser's console, which is never a pipe.
void ignoreBrokenPipe() {}
