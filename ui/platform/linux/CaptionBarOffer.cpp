#include "ui/platform/linux/WindowStates.h"

#include <QCoreApplication>
#include <QString>

// The name CaptionBarWayland.json gives the program's caption bar.
constexpr char captionBarKey[] = "zarvo";

void offerCaptionBar() {
    // The caption bar is a plugin of the program's own, which stands at the same place from the
    // program's folder in the build tree as installed.
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/" ZARVO_PLUGINS_FROM_PROGRAM));
    // Qt takes the first caption bar it finds unless told which; one the user names is kept.
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION")) {
        qputenv("QT_WAYLAND_DECORATION", captionBarKey);
    }
}
