#include "ui/windows/SplashWindow.h"

#include "ui/controls/ControlMakers.h"
#include "ui/controls/ImageBox.h"
#include "ui/controls/Twips.h"
#include "ui/lifecycle/TickTimer.h"
#include "ui/pictures/Pictures.h"
#include "ui/windows/Credit.h"

#include <QCloseEvent>
#include <QHideEvent>

SplashWindow::SplashWindow(std::chrono::milliseconds timer1Interval)
    : ProgramWindow("Title", QStringLiteral("Zarvo"), twipsRect(0, 0, 4500, 3000).size(),
                    Qt::Dialog) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    // The background is fixed, so the text is too: the desktop's text colour may be one meant
    // for a dark background. Black reads on the grey also while the window is disabled.
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    new ImageBox(this, "Image3", twipsRect(360, 120, 3750, 450), titleBannerPicture());
    makeLabel(this, "Label4", QStringLiteral("Version 1.0"), twipsRect(1800, 600, 855, 255));
    new ImageBox(this, "Image1", twipsRect(960, 960, 990, 990), dieFacePicture(DieFace::bigfive));
    new ImageBox(this, "Image2", twipsRect(2520, 960, 990, 990), dieFacePicture(DieFace::bigtwo));
    makeLabel(this, "Label3", QStringLiteral("  by"), twipsRect(2040, 2160, 375, 255));
    makeLabel(this, "Label1", creditName, twipsRect(1680, 2400, 1095, 255));
    makeLabel(this, "Label2", creditEmail, twipsRect(1320, 2640, 1935, 255));

    new TickTimer(this, "Timer1", timer1Interval, [this] { emit timer1Ticked(); });
    setEnabled(false);
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void SplashWindow::hideEvent(QHideEvent* event) {
    ProgramWindow::hideEvent(event);
    // Once the table has hidden it, the splash never shows again, but it stays loaded for its
    // timer: the window system's window and its backing store are given back, the widget, its
    // controls and Timer1 kept. Queued, as the widget is still in the middle of being hidden.
    if (!event->spontaneous()) {
        QMetaObject::invokeMethod(
            this, [this] { destroy(); }, Qt::QueuedConnection);
    }
}
