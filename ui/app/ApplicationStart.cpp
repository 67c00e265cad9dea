#include "ui/app/ApplicationStart.h"

#include "ui/platform/DisplayProbe.h"
#include "ui/platform/ProcessLimits.h"
#include "ui/platform/SessionBus.h"
#include "ui/platform/WindowManager.h"

#include <QScreen>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A message Qt logged while the application was being made, kept until we know the display
// opened: only then is it worth showing.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

std::vector<HeldMessage> heldMessages;

QString quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Says in one line why the program cannot run, and ends it with exit status 1.
[[noreturn]] void refuseToStart(const QString& why) {
    std::fputs((why + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    // Nothing of the game has run yet, so there is nothing to tidy up.
    std::_Exit(1);
}

[[noreturn]] void reportNoDisplay(const QString& what) {
    refuseToStart(QStringLiteral("Zarvo could not open a graphical display: ") + what);
}

[[noreturn]] void reportUnopenedDisplay() {
    QStringList displays;
    for (const QString& platform : platformsTried()) {
        displays << describeDisplay(platform);
    }
    if (displays.isEmpty()) {
        displays << QStringLiteral("QT_QPA_PLATFORM ") +
                        quoted(qEnvironmentVariable("QT_QPA_PLATFORM")) +
                        QStringLiteral(" names no platform");
    }
    reportNoDisplay(displays.join(QStringLiteral(", nor ")));
}

// Qt would wait for ever on a display that takes the connection and never answers, and end
// without a word where a Wayland display hangs up at once: the first display it would open is
// asked first.
void refuseUnansweringDisplay() {
    for (const QString& platform : platformsTried()) {
        switch (askDisplay(platform)) {
        case DisplayAnswer::absent:
            continue;
        case DisplayAnswer::answers:
            return;
        case DisplayAnswer::silent:
            reportNoDisplay(describeDisplay(platform) + QStringLiteral(", which does not answer"));
        case DisplayAnswer::hangsUp:
            reportNoDisplay(describeDisplay(platform) +
                            QStringLiteral(", which closed the connection"));
        }
    }
}

// The only fatal message Qt gives while the application is being made is that no platform
// could be opened.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        reportUnopenedDisplay();
    }
    heldMessages.push_back({type, context.file ? context.file : "", context.line,
                            context.function ? context.function : "",
                            context.category ? context.category : "", text});
}

// A QT_SCALE_FACTOR that is no number is replaced by 1, and the user told. A number is left to
// the toolkit and judged, with the screens' own scale and QT_SCREEN_SCALE_FACTORS, by the scale
// the screens end up with (refuseUnusableScreen).
void dropScaleThatIsNoNumber() {
    const QByteArray setting = qgetenv("QT_SCALE_FACTOR");
    if (setting.isEmpty()) {
        return;
    }
    bool isNumber = false;
    const double scale = setting.toDouble(&isNumber);
    if (isNumber && !std::isnan(scale)) {
        return;
    }
    std::fprintf(stderr, "zarvo: QT_SCALE_FACTOR \"%s\" is not a number; drawing at scale 1\n",
                 setting.constData());
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char* argv[]) {
    if (const QString shortfall = processLimitShortfall(); !shortfall.isEmpty()) {
        refuseToStart(shortfall);
    }
    avoidSilentSessionBus();
    refuseUnansweringDisplay();
    dropScaleThatIsNoNumber();
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // A platform that opens without a screen (a framebuffer that is not one) has nowhere to
    // show a window; what it said about it is left unsaid, as the line below says it.
    if (QGuiApplication::primaryScreen() == nullptr) {
        reportNoDisplay(describeDisplay(QGuiApplication::platformName()) +
                        QStringLiteral(", which has no screen"));
    }
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
    return application;
}

void refuseUnusableScreen(QSize smallestWindow) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Not `<`: a scale that is not a number is no scale to draw at either.
        if (!(screen->devicePixelRatio() >= smallestStartingScale())) {
            refuseToStart(QString::asprintf(
                "Zarvo cannot draw at a scale of %g: below %g its windows are not drawn whole",
                screen->devicePixelRatio(), smallestStartingScale()));
        }
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize logical = screen->geometry().size();
    if (logical.width() >= smallestWindow.width() && logical.height() >= smallestWindow.height()) {
        return;
    }
    refuseToStart(QString::asprintf(
        "Zarvo cannot draw at a scale of %g: its screen would be %d x %d pixels, smaller than its "
        "smallest window (%d x %d)",
        screen->devicePixelRatio(), logical.width(), logical.height(), smallestWindow.width(),
        smallestWindow.height()));
}
