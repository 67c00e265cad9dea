#include "ui/platform/DisplayProbe.h"

// The page is the browser's one display, which is there and answers.
DisplayAnswer askDisplay(const QString&) {
    return DisplayAnswer::answers;
}

QStringList platformsTried() {
    return {QStringLiteral("wasm")};
}

QString describeDisplay(const QString&) {
    return QStringLiteral("the browser's page");
}
