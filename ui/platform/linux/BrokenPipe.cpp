#include "ui/platform/BrokenPipe.h"

#include <csignal>

void ignoreBrokenPipe() {
    // A write to the pipe fails with EPIPE instead: a lost warning is nothing to report, only a
    // lost answer to --version is.
    std::signal(SIGPIPE, SIG_IGN);
}
