#pragma once

#include <QString>

// What keeps a one-line text box from holding characters its reader cannot see: control
// characters, line breaks, format characters such as bidirectional marks and zero-width spaces,
// and spaces other than the plain one. A paste of "1", a zero-width space and "0" would otherwise
// look like "10" while being no number. Each such character is replaced as it arrives, a control
// character by its picture (U+2400 onwards) and any other by U+FFFD, so the box shows what it
// holds. The box's text is always visible already, so only what an edit brings is read.

// `text` with each unseen character replaced; a pair of surrogates is read as one character.
QString visibleText(const QString& text);
