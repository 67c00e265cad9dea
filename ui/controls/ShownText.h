#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

// The part of a one-line text that a box shows, laid out from a little before the left edge of
// its view to a little past the caret, never the whole text: what a key costs then follows the
// width of the box, not the length of what it holds. Every character but a zero-width one is at
// least a pixel wide, so the view's width in characters reaches past either edge. It scrolls as
// the toolkit's own text box does: the text from its start while it fits, the caret kept in view
// by the least scroll, and no room left empty after the text's end.
class ShownText {
public:
    // What an input method composes at the caret, not yet in the text: the composed text, its
    // formats from its start, and the caret's place in it.
    struct Composing {
        QString text;
        QList<QTextLayout::FormatRange> formats;
        int caret = 0;
        bool hidesCaret = false;
    };

    // Lays out the part around `caret` for a view `width` pixels wide, with what the input
    // method composes at the caret.
    void place(const QString& text, qsizetype caret, const Composing& composing, int width,
               const QFont& font);

    const QTextLayout& layout() const { return m_layout; }
    // The first character of the layout, in the text.
    qsizetype start() const { return m_start; }
    qsizetype end() const { return m_start + m_layout.text().size(); }
    // How far the layout's start lies left of the view's left edge, in pixels.
    int scroll() const { return m_scroll; }
    // The text position nearest to the view's `x`, and the view's x of a position the layout
    // holds.
    qsizetype positionAt(qreal x) const;
    qreal xOf(qsizetype position) const;

    // Characters laid out so far, for the checks that a key's work does not grow with the text.
    qsizetype laidOut() const { return m_laidOut; }

private:
    QTextLayout m_layout;
    qsizetype m_start = 0;
    int m_scroll = 0;
    // What stays put between layouts: the character at the view's left edge and how far into
    // it the edge lies.
    qsizetype m_first = 0;
    qreal m_firstOffset = 0;
    qsizetype m_laidOut = 0;
};
