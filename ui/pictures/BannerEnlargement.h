#pragma once

#include <QImage>

// The title banner (letters filled in one colour and ringed by a black outline and shadow on a
// background of a third) for a screen of `scale` device pixels to the pixel, with its device
// pixel ratio set. The fill is enlarged pixel by pixel and ringed again at the scale, by the rule
// the banner was ringed with (ui/pictures/BannerOutline.h) and its reach and depth scaled and
// rounded, so that at any scale the outline is one width all round every letter and the shadow
// one depth; enlarging the ring with the fill would make it one device pixel wide in places and
// two in others. The banner is rounded down, so it never spills out of a box of its own size.
QImage enlargedBanner(const QImage& banner, qreal scale);
