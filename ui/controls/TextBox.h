#pragma once

#include <QLineEdit>

// A single-line text box with a border that stands out from the window, twice as wide and in
// the text colour while the box has the keyboard focus: the styles' borders are often too faint
// to see, and their focused look differs little from the unfocused one. What it holds is always
// visible (see VisibleText).
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    TextBox(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
