#include "ui/ImageBox.h"

#include <QPainter>

ImageBox::ImageBox(QWidget* parent, const char* name, QRect box, const Picture& picture)
    : QWidget(parent), m_boxSize(box.size()) {
    setObjectName(QString::fromLatin1(name));
    move(box.topLeft());
    setPicture(picture);
}

void ImageBox::setPicture(const Picture& picture) {
    m_picture = picture;
    resize(m_boxSize.expandedTo(picture.pixmap.size()));
    setAccessibleName(picture.description);
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (!m_picture.pixmap.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(0, 0, m_picture.pixmap);
    }
}
