#include "ui/platform/LibrarySearch.h"

// The browser build is one module; it loads no library.
void loadLibrariesFromSystemOnly() {}
