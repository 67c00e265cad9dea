#include "ui/controls/ImageBox.h"

#include <QPainter>
#include <cmath>
#include <map>
#include <utility>

namespace {

// A picture for a screen of this fractional scale, made once for the run: the pictures are
// loaded once (Pictures.cpp), so each keeps its key and every box and roll that shows it at this
// scale draws the same enlargement.
const QImage& atScale(const Picture& picture, qreal scale) {
    static std::map<std::pair<qint64, qreal>, QImage> enlargements;
    auto [place, added] = enlargements.try_emplace({picture.image.cacheKey(), scale});
    if (added) {
        place->second = picture.enlarged(picture.image, scale);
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
    // At a whole scale every pixel of the file is a square of whole device pixels, as the
    // picture's own enlargement would have it.
    if (m_picture.enlarged == nullptr || scale == std::floor(scale)) {
        painter.drawImage(0, 0, m_picture.image);
        return;
    }
    painter.drawImage(0, 0, atScale(m_picture, scale));
}
