#pragma once

#include <QImage>

// A die face (black pips on a white square) for a screen of `scale` device pixels to the
// pixel, with its device pixel ratio set. Each pip is enlarged on its own by the same rule and
// placed where the face's scale puts its centre, so at any scale every pip of a face has one
// size and shape and the face keeps its two colours; at a whole scale it is the face enlarged
// pixel by pixel.
QImage enlargedFace(const QImage& face, qreal scale);
