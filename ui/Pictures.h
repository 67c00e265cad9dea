#pragma once

#include "dice/DieFace.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

// A picture and what it shows in words, which assistive technology reads out in its place.
struct Picture {
    QPixmap pixmap;
    QString description;
};

// The pictures the windows show, from the program's resources.
Picture dieFacePicture(DieFace face);
Picture titleBannerPicture();
QIcon programIcon();
