#include "ui/platform/LibrarySearch.h"

#include <windows.h>

// Windows looks in the program's folder first for a library that is not one of its known DLLs.
// The program imports only known DLLs at load (kernel32, the C runtime, API sets); the rest are
// delay-loaded (this room's CMakeLists.txt), so this reaches every one of them before it loads.
// Qt's entry point, which runs before main, reaches only shell32, a known DLL.
void loadLibrariesFromSystemOnly() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}
