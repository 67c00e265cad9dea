#pragma once

#include "ui/pictures/Pictures.h"

#include <QWidget>

// A picture at its own size, top-left at the box's position: never clipped by a box smaller
// than the picture, and on a scaled screen enlarged pixel by pixel, never smoothed; at a
// fractional scale as the picture's own enlargement makes it. An empty box draws nothing. Its
// accessible name is the picture's description.
class ImageBox : public QWidget {
    Q_OBJECT

public:
    ImageBox(QWidget* parent, const char* name, QRect box, const Picture& picture = {});

    const Picture& picture() const { return m_picture; }
    void setPicture(const Picture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_boxSize;
    Picture m_picture;
};
