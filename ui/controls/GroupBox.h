#pragma once

#include <QGroupBox>

// The windows' frame control: a group box whose caption sits on its top border line,
// interrupting it, with the line through the middle of the caption's text, so the controls
// inside may start just below the line. It paints itself: the styles draw the caption above the
// box and the line lower down, through whatever stands there.
class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    GroupBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
