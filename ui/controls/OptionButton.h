#pragma once

#include <QRadioButton>

class QStyleOptionButton;

// An option button that shows its selector circle alone, whole, even in a button lower than
// the style's circle: the option buttons of one group all show the circle at one size, the
// style's own or the largest that fits the group's smallest button, and each button centres it
// on its own height. The circle's edge stands out from the frame whatever the palette, and
// thickens in the text colour while the button has the keyboard focus.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    OptionButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The device pixels the style's circle covers when drawn in a square of this side at the
    // origin, as a rectangle in device pixels from that origin.
    QRectF circleInk(QStyleOptionButton option, int side) const;
};
