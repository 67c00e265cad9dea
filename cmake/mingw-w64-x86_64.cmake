# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 tools. The posix-threads
# variant of the compiler is the one with std::thread, which Qt needs.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZARVO_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
