#include <cstdio>
#include <windows.h>

// Holds the file it is given open, shared for reading only, until it is ended: Windows then
// refuses anyone else to write or remove it, as it does a file another program has open. Says
// "held" once it holds it.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: zarvo_held_file FILE\n", stderr);
        return 2;
    }
    const HANDLE file = CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    Sleep(INFINITE);
}
