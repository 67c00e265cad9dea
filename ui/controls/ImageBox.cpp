#include "ui/controls/ImageBox.h"

#include "ui/controls/FaceEnlargement.h"

#include <QPainter>

ImageBox::ImageBox(QWidget* parent, const char* name, QRect box, const Picture& picture)
    : QWidget(parent), m_boxSize(box.size()) {
    setObjectName(QString::fromLatin1(name));
    move(box.topLeft());
    setPicture(picture);
}

void ImageBox::setPicture(const Picture& picture) {
    m_picture = picture;
    m_enlargedFace = QImage();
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
    if (!m_picture.isDieFace) {
        painter.drawImage(0, 0, m_picture.image);
        return;
    }
    const qreal scale = devicePixelRatioF();
    if (m_enlargedFace.isNull() || m_enlargedFace.devicePixelRatio() != scale) {
        m_enlargedFace = enlargedFace(m_picture.image, scale);
    }
    painter.drawImage(0, 0, m_enlargedFace);
}
