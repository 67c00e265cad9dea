/*
 * Lays out a window of a longer one-line text around the caret and works out how far to scroll it.
 * place() picks the window, builds the layout and settles the scroll; positionAt() and xOf() then
 * convert between view pixels and text positions, so they need a place() first. What carries over
 * between calls is the character at the left edge and the offset into it, because pixel positions
 * shift whenever the window starts elsewhere.
 */
#include "ui/controls/ShownText.h"

#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

// Past either edge of the view, for a character that the font draws narrower than a pixel.
constexpr qsizetype spareCharacters = 8;

} // namespace

void ShownText::place(const QString& text, qsizetype caret, const Composing& composing, int width,
                      const QFont& font) {
    const qsizetype size = text.size();
    const qsizetype reach = std::max(width, 0) + spareCharacters;
    m_first = std::min(m_first, size);
    if (caret < m_first) {
        m_first = caret;
        m_firstOffset = 0;
    } else if (caret - m_first > reach) {
        m_first = caret - reach;
        m_firstOffset = 0;
    }
    // With width 100, reach is 108: a caret at 1000 after a view that began at 0 gives m_first
    // 892, m_start 784 and an end of at most 1108, so about 324 characters are laid out however
    // long the text is.
    m_start = std::max<qsizetype>(0, m_first - reach);
    qsizetype end = std::min(size, caret + reach);
    // A pair of surrogates stays whole at either end.
    if (m_start > 0 && text[m_start].isLowSurrogate()) {
        --m_start;
    }
    if (end < size && text[end].isLowSurrogate()) {
        ++end;
    }

    m_layout.setText(text.mid(m_start, end - m_start));
    m_layout.setFont(font);
    QTextOption option = m_layout.textOption();
    option.setTextDirection(Qt::LeftToRight);
    // Without this flag the natural width would leave out spaces at the end, and `used` would fall
    // short of a caret behind them.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    const int composingAt = static_cast<int>(caret - m_start);
    m_layout.setPreeditArea(composing.text.isEmpty() ? -1 : composingAt, composing.text);
    QList<QTextLayout::FormatRange> formats = composing.formats;
    for (QTextLayout::FormatRange& format : formats) {
        format.start += composingAt;
    }
    m_layout.setFormats(formats);
    m_layout.beginLayout();
    const QTextLine line = m_layout.createLine();
    m_layout.endLayout();
    m_laidOut += end - m_start;

    // The toolkit's box scrolls by whole pixels, from where it was.
    const int caretX = qRound(line.cursorToX(static_cast<int>(caret - m_start)));
    const int used = qRound(line.naturalTextWidth()) + 1;
    int scroll = qRound(line.cursorToX(static_cast<int>(m_first - m_start)) + m_firstOffset);
    const bool reachesEnd = end == size;
    if (m_start == 0 && reachesEnd && used <= width) {
        scroll = 0;
    } else if (caretX - scroll >= width) {
        // Puts the caret on the last pixel column: width 100 and caretX 250 give 151, and 250 -
        // 151 is 99.
        scroll = caretX - width + 1;
    } else if (caretX - scroll < 0) {
        scroll = caretX;
    } else if (reachesEnd && used - scroll < width) {
        scroll = used - width + 1;
    }
    m_scroll = std::max(scroll, 0);

    const int first = line.xToCursor(m_scroll, QTextLine::CursorOnCharacter);
    m_first = m_start + first;
    m_firstOffset = m_scroll - line.cursorToX(first);
}

qsizetype ShownText::positionAt(qreal x) const {
    return m_start + m_layout.lineAt(0).xToCursor(x + m_scroll, QTextLine::CursorBetweenCharacters);
}

qreal ShownText::xOf(qsizetype position) const {
    return m_layout.lineAt(0).cursorToX(static_cast<int>(position - m_start)) - m_scroll;
}
