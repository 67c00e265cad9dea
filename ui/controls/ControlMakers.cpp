#include "ui/controls/ControlMakers.h"

#include "ui/controls/CommandButton.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/OptionButton.h"
#include "ui/controls/TextBox.h"

#include <QLabel>

namespace {

template <typename Control> Control* placed(Control* control, const char* name, QRect at) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(at);
    return control;
}

} // namespace

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect at) {
    auto* label = placed(new QLabel(caption, parent), name, at);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QPushButton* makeCommandButton(QWidget* parent, const char* name, const QString& caption,
                               QRect at) {
    auto* button = placed(new CommandButton(caption, parent), name, at);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

QRadioButton* makeOptionButton(QWidget* parent, const char* name, const QString& caption,
                               QRect at) {
    return placed(new OptionButton(caption, parent), name, at);
}

QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect at) {
    return placed(new GroupBox(caption, parent), name, at);
}

TextBox* makeTextBox(QWidget* parent, const char* name, const QString& text, QRect at) {
    return placed(new TextBox(text, parent), name, at);
}
