#pragma once

#include <QValidator>

// Keeps a one-line text box from holding characters its reader cannot see: control characters,
// line breaks, format characters such as bidirectional marks and zero-width spaces, and spaces
// other than the plain one. A paste of "1", a zero-width space and "0" would otherwise look like
// "10" while being no number. Each such character is replaced as it arrives, a control character
// by its picture (U+2400 onwards) and any other by U+FFFD, so the box shows what it holds.
class VisibleText : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override;
};
