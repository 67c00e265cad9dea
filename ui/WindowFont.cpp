#include "ui/WindowFont.h"

#include "ui/FontChoice.h"

QFont windowFont(double pointSize) {
    QFont font;
    chooseTypeface(font);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}
