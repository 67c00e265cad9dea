#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the run with the broken property named, so libFuzzer keeps the input as a crash.
inline void fuzzCheck(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}
