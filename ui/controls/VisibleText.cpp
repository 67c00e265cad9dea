#include "ui/controls/VisibleText.h"

namespace {

// The Control Pictures block draws the C0 controls in order from U+2400, and DEL at U+2421.
constexpr char32_t firstControlPicture = 0x2400;
constexpr char32_t deletePicture = 0x2421;
constexpr char32_t replacementCharacter = 0xFFFD;

bool isUnseen(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        return false;
    }
}

char32_t standIn(char32_t c) {
    if (c < 0x20) {
        return firstControlPicture + c;
    }
    return c == 0x7F ? deletePicture : replacementCharacter;
}

// The character at `i`, a pair of surrogates read as one, and how many units it takes.
char32_t characterAt(const QString& text, qsizetype i, qsizetype& units) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    }
    units = 1;
    return text[i].unicode();
}

} // namespace

QString visibleText(const QString& text) {
    // Nearly every text is seen whole: it is only read, and copied from its first unseen
    // character on when it has one.
    qsizetype i = 0;
    qsizetype units = 1;
    while (i < text.size() && !isUnseen(characterAt(text, i, units))) {
        i += units;
    }
    if (i == text.size()) {
        return text;
    }
    QString shown = text.left(i);
    shown.reserve(text.size());
    while (i < text.size()) {
        const char32_t c = characterAt(text, i, units);
        shown.append(QChar::fromUcs4(isUnseen(c) ? standIn(c) : c));
        i += units;
    }
    return shown;
}
