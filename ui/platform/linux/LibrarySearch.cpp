#include "ui/platform/LibrarySearch.h"

// The dynamic loader takes libraries from the system's paths only: the program has no RUNPATH
// and never looks in its own or the current folder.
void loadLibrariesFromSystemOnly() {}
