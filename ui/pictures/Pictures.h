#pragma once

#include "dice/DieFace.h"

#include <QIcon>
#include <QImage>
#include <QString>

// A picture and what it shows in words, which assistive technology reads out in its place.
struct Picture {
    QImage image;
    QString description;
    // How it is drawn on a screen of a fractional scale, where its pixels enlarged one by one would
    // be one device pixel in places and two in others: made for the scale, with the device pixel
    // ratio set (a die face pip by pip, the banner ringed again). At a whole scale its pixels are
    // enlarged one by one.
    QImage (*enlarged)(const QImage& image, qreal scale) = nullptr;
};

// The pictures the windows show, from the program's resources.
Picture dieFacePicture(DieFace face);
Picture titleBannerPicture();
QIcon programIcon();
