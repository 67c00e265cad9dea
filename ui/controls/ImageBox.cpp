#include "ui/controls/ImageBox.h"

#include "ui/controls/FaceEnlargement.h"

#include <QPainter>
#include <cmath>
#include <map>
#include <utility>

namespace {

// A die face for a screen of this scale, enlarged once for the run: the faces are loaded once
// (Pictures.cpp), so each keeps its key and every box and roll that shows it at this scale
// draws the same enlargement.
const QImage& faceAtScale(const QImage& face, qreal scale) {
    static std::map<std::pair<qint64, qreal>, QImage> enlargements;
    auto [place, added] = enlargements.try_emplace({face.cacheKey(), scale});
    if (added) {
        place->second = enlargedFace(face, scale);
    }
    return place->second;
}

} // namespace

ImageBox::ImageBox(QWidget* parent, const char* name, QRect box, const Picture& picture)
    : QWidget(parent), m_boxSize(box.size()) {
    setObjectName(QString::fromLatin1(name));
    move(box.topLeft());
    setPicture(picture);
}

void ImageBox::setPicture(const Picture& picture) {
    m_picture = picture;
    resize(m_boxSize.expandedTo(picture.image.size()));
    setAccessibleName(picture.description);
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (m_picture.image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qreal scale = devicePixelRatioF();
    // At a whole scale every pixel of the file is a square of whole device pixels, as the face
    // enlarged pip by pip would have it.
    if (!m_picture.isDieFace || scale == std::floor(scale)) {
        painter.drawImage(0, 0, m_picture.image);
        return;
    }
    painter.drawImage(0, 0, faceAtScale(m_picture.image, scale));
}
