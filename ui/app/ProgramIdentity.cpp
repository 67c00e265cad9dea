#include "ui/app/ProgramIdentity.h"

#include "ui/app/ProgramIdentityValues.h"

#include <QGuiApplication>

void setProgramIdentity() {
    QCoreApplication::setApplicationName(QLatin1String(programName));
    QCoreApplication::setApplicationVersion(QLatin1String(programVersionText));
    QGuiApplication::setDesktopFileName(QLatin1String(programAppId));
}
