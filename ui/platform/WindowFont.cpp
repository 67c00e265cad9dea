#include "ui/platform/WindowFont.h"

#include "ui/platform/FontChoice.h"

QFont windowFont(double pointSize) {
    QFont font;
    chooseTypeface(font);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}
