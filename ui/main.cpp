#include "dice/ClockRandomSource.h"
#include "ui/ProgramEnd.h"
#include "ui/ProgramIdentity.h"
#include "ui/ProgramWindows.h"

#include <QApplication>
#include <cstdio>

namespace {

// Without a display Qt would abort with a backtrace; say it in one line instead.
bool hasDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    if (!hasDisplay()) {
        std::fputs("Zarvo needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    setProgramIdentity();

    ClockRandomSource random;
    ProgramWindows windows(random, endProgramNow);
    windows.start();
    return QApplication::exec();
}
