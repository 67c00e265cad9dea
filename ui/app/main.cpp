#include "dice/ClockRandomSource.h"
#include "ui/app/ApplicationStart.h"
#include "ui/app/CommandLine.h"
#include "ui/app/ProgramEnd.h"
#include "ui/app/ProgramIdentity.h"
#include "ui/windows/ProgramWindows.h"

#include <iterator>

int main(int argc, char* argv[]) {
    if (const auto status = answerCommandLine(argc, argv)) {
        return *status;
    }
    // The toolkit sees only the program's name: its own options must not retitle, place or
    // hide the game either.
#ifdef Q_OS_WIN
    // Qt draws the text with its own rasterizer, as on Linux: Windows' own spaces the letters
    // of the windows' small font unevenly.
    char platformOption[] = "-platform";
    char platformValue[] = "windows:fontengine=freetype";
    char* toolkitArgv[] = {argv[0], platformOption, platformValue, nullptr};
#else
    char* toolkitArgv[] = {argv[0], nullptr};
#endif
    int toolkitArgc = static_cast<int>(std::size(toolkitArgv)) - 1;
    const auto application = startApplication(toolkitArgc, toolkitArgv);
    setProgramIdentity();

    ClockRandomSource random;
    ProgramWindows windows(random, endProgramNow);
    windows.start();
    return QApplication::exec();
}
