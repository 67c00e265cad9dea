#include "ui/ImageBox.h"

#include <QPainter>

ImageBox::ImageBox(QWidget* parent, const char* name, QRect box, const QPixmap& picture)
    : QWidget(parent), m_boxSize(box.size()) {
    setObjectName(QString::fromLatin1(name));
    move(box.topLeft());
    setPicture(picture);
}

void ImageBox::setPicture(const QPixmap& picture) {
    m_picture = picture;
    resize(m_boxSize.expandedTo(picture.size()));
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (!m_picture.isNull()) {
        QPainter(this).drawPixmap(0, 0, m_picture);
    }
}
