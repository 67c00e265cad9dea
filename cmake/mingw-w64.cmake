# The part of the MinGW-w64 toolchain files both widths share; each names its processor and
# triplet first. Both Qt for Windows and the game are built with it, so the hardening below
# covers the whole static executable.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${ZARVO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZARVO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZARVO_MINGW_TRIPLET}-windres)

# Stack canaries, and the checked string and memory functions of MinGW-w64's headers. Both call
# into GCC's libssp, which -fstack-protector-strong on the link line brings in and -static takes
# into the executable. ASLR and DEP need nothing here: Debian's binutils mark a PE dynamicbase
# and nxcompat, and a 64-bit one high-entropy-va, by default (tests/windows/
# check-program-header.sh holds the program to that).
set(zarvoHardening "-fstack-protector-strong -D_FORTIFY_SOURCE=2")
set(CMAKE_C_FLAGS_INIT "${zarvoHardening}")
set(CMAKE_CXX_FLAGS_INIT "${zarvoHardening}")

# Libraries and headers come only from the MinGW sysroot and the prefixes given by the
# caller (the Qt for Windows); programs such as Qt's host tools come from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ZARVO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
