#pragma once

#include <optional>

// The program takes no arguments: every one is ignored, the toolkit's own included, except the
// two that package tools and users expect of any program.
// `--version` and `--help` print their answer on standard output and give the exit status;
// without them there is nothing to answer and the game runs.
std::optional<int> answerCommandLine(int argc, char* argv[]);
