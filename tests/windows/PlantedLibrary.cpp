#include <windows.h>

// A library that does nothing but load, put beside a copy of the program under the names of
// the system libraries it uses: Wine's trace of loaded libraries names it if it is ever taken.
BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
