# Cross-compiles for 32-bit Windows with Debian's MinGW-w64 tools. The posix-threads
# variant of the compiler is the one with std::thread, which Qt needs.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ZARVO_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
