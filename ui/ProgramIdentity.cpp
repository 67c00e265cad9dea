#include "ui/ProgramIdentity.h"

#include "ui/ProgramIdentityValues.h"

#include <QGuiApplication>

void setProgramIdentity() {
    QCoreApplication::setApplicationName(QLatin1String(programName));
    QCoreApplication::setApplicationVersion(QLatin1String(programVersionText));
    QGuiApplication::setDesktopFileName(QLatin1String(programAppId));
}
