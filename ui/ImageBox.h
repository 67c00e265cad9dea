#pragma once

#include <QPixmap>
#include <QWidget>

// A picture at its own size, top-left at the box's position: never scaled, and never clipped
// by a box smaller than the picture. An empty box draws nothing.
class ImageBox : public QWidget {
public:
    ImageBox(QWidget* parent, const char* name, QRect box, const QPixmap& picture = {});

    const QPixmap& picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_boxSize;
    QPixmap m_picture;
};
