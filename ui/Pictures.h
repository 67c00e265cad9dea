#pragma once

#include "dice/DieFace.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

// A picture and what it shows in words, which assistive technology reads out in its place.
struct Picture {
    QPixmap pixmap;
    QString description;
    // A die face is drawn pip by pip on a scaled screen, so that its pips stay alike.
    bool isDieFace = false;
};

// The pictures the windows show, from the program's resources.
Picture dieFacePicture(DieFace face);
Picture titleBannerPicture();
QIcon programIcon();
