#include "ui/controls/TextBox.h"

#include "ui/controls/EdgeColours.h"
#include "ui/controls/VisibleText.h"

#include <QPainter>

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setValidator(new VisibleText(this));
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const qreal width = hasFocus() ? 2 : 1;
    painter.setPen(QPen(hasFocus() ? focusColour(palette(), QPalette::Window)
                                   : edgeColour(palette(), QPalette::Window),
                        width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
}
