#pragma once

#include "TestProgram.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

// A window shown under one row's look: a style (the platform's default when empty) and a
// palette (light, dark, dark with light buttons, or the one the desktop gave the program at
// start, such as a KDE colour scheme), for the look checks on a real X server. With
// ZARVO_SCREENSHOT_DIR set, every window checked is also saved there as a PNG.

// The rows: every style and palette for each of these windows, in the columns style, palette and
// window.
void addLookRows(const QStringList& windows);

extern const QStringList allWindows;

// The row's window, shown; the table after a come-out 3 and 5, so that all its dice show.
struct ShownWindow {
    ShownWindow();
    ~ShownWindow();
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    // The client area, saved for a look by eye when asked for.
    QImage shot(const char* what = "") const;
    // The client area with every label hidden, so that nothing stands in front of the frames.
    QImage shotWithoutLabels(const char* what = "") const;
    // A picture of the row's window drawn otherwise, saved as the shots are.
    void keepForEye(const QImage& image, const char* what) const;
    // The colour a control stands on.
    QRgb background(const QWidget& control) const;
    qreal scale() const;

    TestProgram program;
    ProgramWindow* shown = nullptr;
};

QString describe(QRect box);
