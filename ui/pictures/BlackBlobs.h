#pragma once

#include <QImage>
#include <QList>
#include <QRect>

// A group of touching black pixels of an image: its box in the image, and the box cut out with
// the group's pixels black and the rest white.
struct BlackBlob {
    QRect box;
    QImage pixels;
};

// The groups of black (0, 0, 0) pixels in this area of the image, neighbours being the pixels
// left, right, above and below.
QList<BlackBlob> blackBlobs(const QImage& image, QRect area);
