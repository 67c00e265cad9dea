#include "ui/ProgramIdentity.h"

#include <QGuiApplication>

void setProgramIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Zarvo"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Zarvo"));
}
