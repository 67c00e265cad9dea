#include "ui/platform/DisplayProbe.h"

// Windows has one display, which is always there and answers.
DisplayAnswer askDisplay(const QString&) {
    return DisplayAnswer::answers;
}

QStringList platformsTried() {
    return {QStringLiteral("windows")};
}

QString describeDisplay(const QString&) {
    return QStringLiteral("the Windows desktop");
}
