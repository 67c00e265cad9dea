#pragma once

#include <QPushButton>

// A command button with an edge that stands out from the window, which marks the keyboard focus
// with a line in the button's text colour round its caption: the styles mark it as they mark the
// default button, or with a dotted line of half the pixels, or not at all without a key pressed
// first.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
