#pragma once

#include "dice/DieFace.h"

#include <QIcon>
#include <QImage>
#include <QString>

// A picture, held in as few bits a pixel as its colours need (a die face in two colours, one
// bit a pixel), and what it shows in words, which assistive technology reads out in its place.
struct Picture {
    QImage image;
    QString description;
    // A die face is drawn pip by pip on a scaled screen, so that its pips stay alike.
    bool isDieFace = false;
};

// The pictures the windows show, from the program's resources.
Picture dieFacePicture(DieFace face);
Picture titleBannerPicture();
QIcon programIcon();
