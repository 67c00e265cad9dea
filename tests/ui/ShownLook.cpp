#include "ShownLook.h"

#include "ScreenPixels.h"
#include "ui/controls/TextBox.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

const QStringList allWindows{QStringLiteral("zarvo1"), QStringLiteral("Title"),
                             QStringLiteral("about"), QStringLiteral("quit")};

namespace {

QPalette darkPalette() {
    const QColor window(53, 53, 53);
    const QColor white(255, 255, 255);
    return QPalette(white, window, QColor(90, 90, 90), QColor(30, 30, 30), QColor(45, 45, 45),
                    white, white, QColor(35, 35, 35), window);
}

// A dark window with light buttons, whose text is dark: the buttons' text colour is not the
// window's.
QPalette lightButtonsPalette() {
    QPalette palette = darkPalette();
    palette.setColor(QPalette::Button, QColor(225, 225, 225));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    return palette;
}

// The application's look for one row, set before the windows are made.
void setLook(const QString& style, const QString& palette) {
    static const QString platformStyle = QApplication::style()->name();
    static const QPalette desktopPalette = QApplication::palette();
    QApplication::setStyle(QStyleFactory::create(style.isEmpty() ? platformStyle : style));
    if (palette == u"dark") {
        QApplication::setPalette(darkPalette());
    } else if (palette == u"light-buttons") {
        QApplication::setPalette(lightButtonsPalette());
    } else if (palette == u"desktop") {
        QApplication::setPalette(desktopPalette);
    } else {
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
}

} // namespace

void addLookRows(const QStringList& windows) {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("window");
    for (const QString& style : {QString(), QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        for (const QString& palette :
             {QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("light-buttons"),
              QStringLiteral("desktop")}) {
            for (const QString& window : windows) {
                QTest::addRow("%s %s %s", style.isEmpty() ? "default" : qPrintable(style),
                              qPrintable(palette), qPrintable(window))
                    << style << palette << window;
            }
        }
    }
}

ShownWindow::ShownWindow() : program(std::chrono::hours(1)) {
    QFETCH(QString, style);
    QFETCH(QString, palette);
    QFETCH(QString, window);
    setLook(style, palette);
    shown = &program.load(window);
    shown->show();
    if (!QTest::qWaitForWindowExposed(shown)) {
        qFatal("%s did not show", qPrintable(window));
    }
    if (window == u"zarvo1") {
        program.dice.scriptDice({3, 5});
        control<TextBox>(*shown, "bet").setText(QStringLiteral("10"));
        click(&control(*shown, "passbut"));
        click(&control(*shown, "roolincom"));
    }
}

ShownWindow::~ShownWindow() {
    stopAllWindows();
}

QImage ShownWindow::shot(const char* what) const {
    const QImage image = shownClientArea(*shown);
    keepForEye(image, what);
    return image;
}

void ShownWindow::keepForEye(const QImage& image, const char* what) const {
    const QString folder = qEnvironmentVariable("ZARVO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        image.save(QDir(folder).filePath(
            QStringLiteral("%1%2-%3.png")
                .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'),
                     QString::fromLatin1(what), QString::number(scale()))));
    }
}

QImage ShownWindow::shotWithoutLabels(const char* what) const {
    const QList<QLabel*> labels = shown->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        label->hide();
    }
    const QImage image = shot(qPrintable(QStringLiteral("-nolabels%1").arg(QLatin1String(what))));
    for (QLabel* label : labels) {
        label->show();
    }
    return image;
}

QRgb ShownWindow::background(const QWidget& control) const {
    return control.parentWidget()->palette().color(QPalette::Window).rgb();
}

qreal ShownWindow::scale() const {
    return shown->devicePixelRatioF();
}

QString describe(QRect box) {
    return QStringLiteral("%1 x %2 at (%3, %4)")
        .arg(box.width())
        .arg(box.height())
        .arg(box.left())
        .arg(box.top());
}
