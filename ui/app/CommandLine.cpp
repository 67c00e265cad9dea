#include "ui/app/CommandLine.h"

#include "ui/app/ProgramIdentityValues.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* usage = "Usage: zarvo [--version | --help]\n"
                              "A casino dice game: bet on pass or don't pass and roll the dice.\n"
                              "Any other argument is ignored.\n";

// Writes the answer and says whether it reached standard output: an answer lost to a full
// disk or a closed output is a failure, as in every GNU program.
int answer(const char* text) {
    errno = 0;
    std::fputs(text, stdout);
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return 0;
    }
    std::fprintf(stderr, "zarvo: write error: %s\n",
                 errno != 0 ? std::strerror(errno) : "standard output");
    return 1;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            const std::string version = std::string(programName) + ' ' + programShortVersion + '\n';
            return answer(version.c_str());
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            return answer(usage);
        }
    }
    return std::nullopt;
}
