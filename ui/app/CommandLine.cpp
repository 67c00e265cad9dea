#include "ui/app/CommandLine.h"

#include "ui/app/ProgramIdentityValues.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* usage = "Usage: zarvo [--version | --help]\n"
                              "A casino dice game: bet on pass or don't pass and roll the dice.\n"
                              "Any other argument is ignored.\n";

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", programName, programShortVersion);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
    }
    return std::nullopt;
}
