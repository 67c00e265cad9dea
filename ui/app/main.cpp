#include "dice/ClockRandomSource.h"
#include "ui/app/ApplicationStart.h"
#include "ui/app/CommandLine.h"
#include "ui/app/ProgramIdentity.h"
#include "ui/app/ProgramIdentityValues.h"
#include "ui/platform/BrokenPipe.h"
#include "ui/platform/FontChoice.h"
#include "ui/platform/LibrarySearch.h"
#include "ui/platform/ProgramEnd.h"
#include "ui/platform/RunningMark.h"
#include "ui/windows/Program.h"

#include <vector>

int main(int argc, char* argv[]) {
    loadLibrariesFromSystemOnly();
    ignoreBrokenPipe();
    if (const auto status = answerCommandLine(argc, argv)) {
        return *status;
    }
    markProgramRunning(programAppId);
    // The toolkit never sees the user's arguments: its own options must not retitle, place or
    // hide the game either.
    std::vector<char*> toolkitArgv = toolkitCommandLine(argv[0]);
    int toolkitArgc = static_cast<int>(toolkitArgv.size()) - 1;
    const auto application = startApplication(toolkitArgc, toolkitArgv.data());
    refuseUnusableScreen(Program::smallestWindowSize());
    setProgramIdentity();

    ClockRandomSource random;
    Program windows(random, endProgramNow);
    windows.start();
    return QApplication::exec();
}
