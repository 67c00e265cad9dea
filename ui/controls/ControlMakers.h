#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TextBox;

// The controls of the windows, each made at its place (in pixels, see twipsRect) with the
// object name the program knows it by. Captions carry no access keys.

// Left-aligned text from the top-left corner, wrapping at word boundaries within its width.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect at);
QPushButton* makeCommandButton(QWidget* parent, const char* name, const QString& caption, QRect at);
QRadioButton* makeOptionButton(QWidget* parent, const char* name, const QString& caption, QRect at);
QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect at);
TextBox* makeTextBox(QWidget* parent, const char* name, const QString& text, QRect at);
