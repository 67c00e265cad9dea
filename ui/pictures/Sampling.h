#pragma once

#include <QImage>
#include <QSize>

// The size a picture of `size` takes at `scale`, rounded down, so that it never spills out of a
// box of its own size.
QSize scaledDown(QSize size, qreal scale);

// `pixels` enlarged to `size` by its nearest pixel, each device pixel sampled at its centre.
QImage sampledAtPixelCentres(const QImage& pixels, QSize size);
