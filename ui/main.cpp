#include "dice/ClockRandomSource.h"
#include "ui/ApplicationStart.h"
#include "ui/CommandLine.h"
#include "ui/ProgramEnd.h"
#include "ui/ProgramIdentity.h"
#include "ui/ProgramWindows.h"

int main(int argc, char* argv[]) {
    if (const auto status = answerCommandLine(argc, argv)) {
        return *status;
    }
    // The toolkit sees only the program's name: its own options must not retitle, place or
    // hide the game either.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    const auto application = startApplication(toolkitArgc, toolkitArgv);
    setProgramIdentity();

    ClockRandomSource random;
    ProgramWindows windows(random, endProgramNow);
    windows.start();
    return QApplication::exec();
}
