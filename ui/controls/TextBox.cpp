#include "ui/controls/TextBox.h"

#include "ui/controls/EdgeColours.h"
#include "ui/controls/PastedText.h"
#include "ui/controls/VisibleText.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <algorithm>

namespace {

// Far beyond any bet, and short enough that a blink costs next to nothing.
constexpr qsizetype longestBlinkingText = 1000;
// The toolkit's line edit leaves these between its contents and its text.
constexpr int horizontalMargin = 2;
// Enough of the text around a position to find the grapheme that starts or ends there.
constexpr qsizetype graphemeReach = 32;

bool isWordSeparator(QChar c) {
    return QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(c);
}

QString withShortcut(const char* text, QKeySequence::StandardKey key) {
    QString shown = QCoreApplication::translate("QLineEdit", text);
    if (QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        shown += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    }
    return shown;
}

// What the toolkit takes as typed text: a printable character, a format character, or a
// character of the private use areas, with no Control held but with AltGr.
bool isTypedText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

} // namespace

TextBox::TextBox(const QString& text, QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_KeyCompression);
    setMouseTracking(true);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
    m_text = visibleText(text.left(m_maxLength));
    m_caret = m_anchor = m_text.size();
}

void TextBox::setText(const QString& text) {
    const QString before = m_text;
    m_checked += std::min<qsizetype>(text.size(), m_maxLength);
    m_text = visibleText(text.left(m_maxLength));
    m_caret = m_anchor = m_text.size();
    m_history.clear();
    if (m_text != before) {
        textChangedAt(0, before, m_text);
    } else {
        caretMoved();
    }
}

void TextBox::setMaxLength(int length) {
    m_maxLength = std::max(length, 0);
    if (m_text.size() > m_maxLength) {
        setText(m_text);
    }
}

void TextBox::setCursorPosition(qsizetype position) {
    moveCaret(position, false);
}

QString TextBox::selectedText() const {
    return m_text.mid(selectionStart(), selectionEnd() - selectionStart());
}

void TextBox::setSelection(qsizetype start, qsizetype length) {
    m_anchor = std::clamp<qsizetype>(start, 0, m_text.size());
    moveCaret(std::clamp<qsizetype>(start + length, 0, m_text.size()), true);
}

void TextBox::deselect() {
    if (hasSelectedText()) {
        m_anchor = m_caret;
        caretMoved();
    }
}

void TextBox::selectAll() {
    m_anchor = 0;
    moveCaret(m_text.size(), true);
}

void TextBox::end(bool mark) {
    moveCaret(m_text.size(), mark);
}

void TextBox::insert(const QString& text) {
    m_history.separate();
    edit(selectionStart(), selectionEnd(), text, EditHistory::Kind::Other);
}

void TextBox::replace(qsizetype start, qsizetype end, const QString& text) {
    start = std::clamp<qsizetype>(start, 0, m_text.size());
    end = std::clamp<qsizetype>(end, start, m_text.size());
    // A soft keyboard or a screen reader gives the whole text again for a key: only what
    // differs is edited, so that the key is read and kept for undo as what it changed.
    const qsizetype most = std::min(end - start, text.size());
    qsizetype same = 0;
    while (same < most && m_text[start + same] == text[same]) {
        ++same;
    }
    qsizetype sameAfter = 0;
    while (sameAfter < most - same &&
           m_text[end - 1 - sameAfter] == text[text.size() - 1 - sameAfter]) {
        ++sameAfter;
    }
    m_history.separate();
    edit(start + same, end - sameAfter, text.mid(same, text.size() - same - sameAfter),
         EditHistory::Kind::Other);
}

void TextBox::undo() {
    if (const std::optional<EditHistory::Edit> step = m_history.undo()) {
        apply(step->at, step->inserted.size(), step->removed, step->caretBefore,
              step->anchorBefore);
    }
}

void TextBox::redo() {
    if (const std::optional<EditHistory::Edit> step = m_history.redo()) {
        const qsizetype after = step->at + step->inserted.size();
        apply(step->at, step->removed.size(), step->inserted, after, after);
    }
}

void TextBox::cut() {
    if (hasSelectedText()) {
        copy();
        m_history.separate();
        eraseSelection(EditHistory::Kind::Other);
    }
}

void TextBox::copy() const {
    if (hasSelectedText()) {
        QGuiApplication::clipboard()->setText(selectedText());
    }
}

void TextBox::paste() {
    pasteFrom(QClipboard::Clipboard);
}

void TextBox::pasteFrom(QClipboard::Mode mode) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (data == nullptr) {
        return;
    }
    const QString pasted = pastedText(*data, room());
    if (!pasted.isEmpty() || hasSelectedText()) {
        insert(pasted);
        m_history.separate();
    }
}

qsizetype TextBox::room() const {
    return m_maxLength - m_text.size() + (selectionEnd() - selectionStart());
}

void TextBox::edit(qsizetype start, qsizetype end, const QString& inserted,
                   EditHistory::Kind kind) {
    QString added =
        inserted.left(std::max<qsizetype>(0, m_maxLength - m_text.size() + end - start));
    if (added.isEmpty() && start == end) {
        return;
    }
    // A high surrogate before the edit or a low one after it may pair with what the edit
    // brings or leaves beside it: the pair is read with the edit.
    const QChar firstAfter =
        !added.isEmpty() ? added.front() : (end < m_text.size() ? m_text[end] : QChar());
    if (start > 0 && m_text[start - 1].isHighSurrogate() && firstAfter.isLowSurrogate()) {
        added.prepend(m_text[--start]);
    }
    const bool pairsAfter = end < m_text.size() && m_text[end].isLowSurrogate() &&
                            !added.isEmpty() && added.back().isHighSurrogate();
    if (pairsAfter) {
        added.append(m_text[end++]);
    }
    m_checked += added.size();
    added = visibleText(added);
    // The caret goes after what was brought, before the half of a pair that was only read.
    const qsizetype caret =
        start + added.size() - (pairsAfter && added.back().isLowSurrogate() ? 1 : 0);
    EditHistory::Edit step{start, m_text.mid(start, end - start), added, m_caret, m_anchor, kind};
    m_text.replace(start, end - start, added);
    m_caret = m_anchor = caret;
    textChangedAt(start, step.removed, added);
    m_history.record(std::move(step));
}

void TextBox::apply(qsizetype at, qsizetype removed, const QString& inserted, qsizetype caret,
                    qsizetype anchor) {
    const QString before = m_text.mid(at, removed);
    m_text.replace(at, removed, inserted);
    m_caret = std::clamp<qsizetype>(caret, 0, m_text.size());
    m_anchor = std::clamp<qsizetype>(anchor, 0, m_text.size());
    textChangedAt(at, before, inserted);
}

void TextBox::textChangedAt(qsizetype at, const QString& removed, const QString& inserted) {
    if (QAccessible::isActive()) {
        if (removed.isEmpty()) {
            QAccessibleTextInsertEvent change(this, static_cast<int>(at), inserted);
            QAccessible::updateAccessibility(&change);
        } else if (inserted.isEmpty()) {
            QAccessibleTextRemoveEvent change(this, static_cast<int>(at), removed);
            QAccessible::updateAccessibility(&change);
        } else {
            QAccessibleTextUpdateEvent change(this, static_cast<int>(at), removed, inserted);
            QAccessible::updateAccessibility(&change);
        }
    }
    caretMoved();
    updateCaretBlink();
    emit textChanged(m_text);
}

void TextBox::moveCaret(qsizetype position, bool mark) {
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    if (position != m_caret) {
        m_history.separate();
    }
    m_caret = position;
    if (!mark) {
        m_anchor = position;
    }
    caretMoved();
}

void TextBox::caretMoved() {
    m_shownStale = true;
    // Each move shows the caret at once, and its blink starts again.
    m_caretShown = true;
    if (m_blinkTimer.isActive()) {
        m_blinkTimer.start(QGuiApplication::styleHints()->cursorFlashTime() / 2, this);
    }
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, static_cast<int>(m_caret));
        QAccessible::updateAccessibility(&moved);
        if (hasSelectedText()) {
            QAccessibleTextSelectionEvent selected(this, static_cast<int>(selectionStart()),
                                                   static_cast<int>(selectionEnd()));
            QAccessible::updateAccessibility(&selected);
        }
    }
    updateMicroFocus();
    update();
}

void TextBox::eraseSelection(EditHistory::Kind kind) {
    edit(selectionStart(), selectionEnd(), QString(), kind);
}

qsizetype TextBox::previousCharacter(qsizetype position) const {
    if (position <= 0) {
        return 0;
    }
    const qsizetype from = std::max<qsizetype>(0, position - graphemeReach);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, m_text.constData() + from,
                                  position - from);
    graphemes.toEnd();
    const qsizetype previous = graphemes.toPreviousBoundary();
    return previous < 0 ? position - 1 : from + previous;
}

qsizetype TextBox::nextCharacter(qsizetype position) const {
    if (position >= m_text.size()) {
        return m_text.size();
    }
    const qsizetype to = std::min(m_text.size(), position + graphemeReach);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, m_text.constData() + position,
                                  to - position);
    const qsizetype next = graphemes.toNextBoundary();
    return next <= 0 ? position + 1 : position + next;
}

qsizetype TextBox::wordStartBefore(qsizetype position) const {
    while (position > 0 && m_text[position - 1].isSpace()) {
        --position;
    }
    if (position > 0 && isWordSeparator(m_text[position - 1])) {
        return position - 1;
    }
    while (position > 0 && !m_text[position - 1].isSpace() &&
           !isWordSeparator(m_text[position - 1])) {
        --position;
    }
    return position;
}

qsizetype TextBox::wordEndAfter(qsizetype position) const {
    const qsizetype size = m_text.size();
    if (position < size && isWordSeparator(m_text[position])) {
        ++position;
    } else {
        while (position < size && !m_text[position].isSpace() &&
               !isWordSeparator(m_text[position])) {
            ++position;
        }
    }
    while (position < size && m_text[position].isSpace()) {
        ++position;
    }
    return position;
}

std::span<const TextBox::KeyAction> TextBox::keyActions() {
    using Key = QKeySequence::StandardKey;
    using Kind = EditHistory::Kind;
    static constexpr KeyAction actions[] = {
        {Key::Undo, [](TextBox& box, const QKeyEvent&) { box.undo(); }},
        {Key::Redo, [](TextBox& box, const QKeyEvent&) { box.redo(); }},
        {Key::SelectAll, [](TextBox& box, const QKeyEvent&) { box.selectAll(); }},
        {Key::Copy, [](TextBox& box, const QKeyEvent&) { box.copy(); }},
        {Key::Paste,
         [](TextBox& box, const QKeyEvent& event) {
             // Shift+Ctrl+Insert pastes the selection where the X11 keys are the platform's.
             const bool selection =
                 event.key() == Qt::Key_Insert &&
                 event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                 QGuiApplication::clipboard()->supportsSelection();
             box.pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
         }},
        {Key::Cut, [](TextBox& box, const QKeyEvent&) { box.cut(); }},
        {Key::DeleteEndOfLine,
         [](TextBox& box, const QKeyEvent&) {
             box.moveCaret(box.m_text.size(), true);
             box.cut();
         }},
        {Key::MoveToStartOfLine, [](TextBox& box, const QKeyEvent&) { box.moveCaret(0, false); }},
        {Key::MoveToStartOfBlock, [](TextBox& box, const QKeyEvent&) { box.moveCaret(0, false); }},
        {Key::MoveToEndOfLine, [](TextBox& box, const QKeyEvent&) { box.end(false); }},
        {Key::MoveToEndOfBlock, [](TextBox& box, const QKeyEvent&) { box.end(false); }},
        {Key::SelectStartOfLine, [](TextBox& box, const QKeyEvent&) { box.moveCaret(0, true); }},
        {Key::SelectStartOfBlock, [](TextBox& box, const QKeyEvent&) { box.moveCaret(0, true); }},
        {Key::SelectEndOfLine, [](TextBox& box, const QKeyEvent&) { box.end(true); }},
        {Key::SelectEndOfBlock, [](TextBox& box, const QKeyEvent&) { box.end(true); }},
        {Key::MoveToNextChar,
         [](TextBox& box, const QKeyEvent&) {
             box.moveCaret(box.nextCharacter(box.m_caret), false);
         }},
        {Key::SelectNextChar,
         [](TextBox& box, const QKeyEvent&) {
             box.moveCaret(box.nextCharacter(box.m_caret), true);
         }},
        {Key::MoveToPreviousChar,
         [](TextBox& box, const QKeyEvent&) {
             box.moveCaret(box.previousCharacter(box.m_caret), false);
         }},
        {Key::SelectPreviousChar,
         [](TextBox& box, const QKeyEvent&) {
             box.moveCaret(box.previousCharacter(box.m_caret), true);
         }},
        {Key::MoveToNextWord,
         [](TextBox& box, const QKeyEvent&) {
             box.moveCaret(box.wordEndAfter(box.m_caret), false);
         }},
        {Key::MoveToPreviousWord,
         [](TextBox& box, const QKeyEvent&) {
             box.moveCaret(box.wordStartBefore(box.m_caret), false);
         }},
        {Key::SelectNextWord,
         [](TextBox& box, const QKeyEvent&) {
             box.moveCaret(box.wordEndAfter(box.m_caret), true);
         }},
        {Key::SelectPreviousWord,
         [](TextBox& box, const QKeyEvent&) {
             box.moveCaret(box.wordStartBefore(box.m_caret), true);
         }},
        {Key::Delete,
         [](TextBox& box, const QKeyEvent&) {
             if (box.hasSelectedText()) {
                 box.eraseSelection(Kind::Erasing);
             } else {
                 box.edit(box.m_caret, box.nextCharacter(box.m_caret), QString(), Kind::Erasing);
             }
         }},
        {Key::DeleteEndOfWord,
         [](TextBox& box, const QKeyEvent&) {
             if (!box.hasSelectedText()) {
                 box.moveCaret(box.wordEndAfter(box.m_caret), true);
             }
             box.eraseSelection(Kind::Other);
         }},
        {Key::DeleteStartOfWord,
         [](TextBox& box, const QKeyEvent&) {
             if (!box.hasSelectedText()) {
                 box.moveCaret(box.wordStartBefore(box.m_caret), true);
             }
             box.eraseSelection(Kind::Other);
         }},
        {Key::DeleteCompleteLine,
         [](TextBox& box, const QKeyEvent&) {
             box.selectAll();
             box.eraseSelection(Kind::Other);
         }},
    };
    return actions;
}

bool TextBox::isBackspace(const QKeyEvent& event) {
    return event.key() == Qt::Key_Backspace &&
           (event.modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
}

bool TextBox::takesKey(const QKeyEvent& event) {
    const std::span<const KeyAction> actions = keyActions();
    return std::any_of(actions.begin(), actions.end(),
                       [&](const KeyAction& action) { return event.matches(action.key); }) ||
           isBackspace(event) || isTypedText(event);
}

bool TextBox::handleKey(QKeyEvent* event) {
    for (const KeyAction& action : keyActions()) {
        if (event->matches(action.key)) {
            action.act(*this, *event);
            return true;
        }
    }
    if (isBackspace(*event)) {
        if (hasSelectedText()) {
            eraseSelection(EditHistory::Kind::Erasing);
        } else if (m_caret > 0) {
            // Backspace takes one character, a pair of surrogates whole.
            const qsizetype from = m_caret >= 2 && m_text[m_caret - 1].isLowSurrogate() &&
                                           m_text[m_caret - 2].isHighSurrogate()
                                       ? m_caret - 2
                                       : m_caret - 1;
            edit(from, m_caret, QString(), EditHistory::Kind::Erasing);
        }
        return true;
    }
    if (isTypedText(*event)) {
        edit(selectionStart(), selectionEnd(), event->text(), EditHistory::Kind::Typing);
        return true;
    }
    return false;
}

bool TextBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (takesKey(*key)) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (handleKey(event)) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const bool entering = !event->commitString().isEmpty() ||
                          event->preeditString() != m_composing.text ||
                          event->replacementLength() > 0;
    if (entering) {
        m_history.separate();
        if (hasSelectedText()) {
            eraseSelection(EditHistory::Kind::Other);
        }
    }
    const QString& committed = event->commitString();
    const int replacedFrom = event->replacementStart();
    const int replaced = event->replacementLength();
    // Where the toolkit leaves the caret when nothing is committed: moved back by what went
    // from before it.
    const qsizetype caretAfter =
        m_caret - (replacedFrom <= 0 ? std::min(-replacedFrom, replaced) : 0);
    const qsizetype start = std::clamp<qsizetype>(m_caret + replacedFrom, 0, m_text.size());
    const qsizetype end = std::clamp<qsizetype>(start + replaced, start, m_text.size());
    replace(start, end, committed);
    // The caret after what was committed, or moved back by what went from before it.
    m_caret = m_anchor = std::clamp<qsizetype>(
        committed.isEmpty() ? caretAfter : start + committed.size(), 0, m_text.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Selection) {
            const qsizetype size = m_text.size();
            m_caret = std::clamp<qsizetype>(attribute.start + attribute.length, 0, size);
            m_anchor =
                attribute.length != 0 ? std::clamp<qsizetype>(attribute.start, 0, size) : m_caret;
        }
    }
    m_composing = {
        event->preeditString(), {}, static_cast<int>(event->preeditString().size()), false};
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_composing.caret = attribute.start;
            m_composing.hidesCaret = attribute.length == 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format =
                qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid()) {
                m_composing.formats.append({attribute.start, attribute.length, format});
            }
        }
    }
    m_history.separate();
    caretMoved();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle:
        return caretRect(m_anchor).value_or(cursorRect());
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
    case Qt::ImAbsolutePosition:
        return QVariant(static_cast<int>(m_caret));
    case Qt::ImSurroundingText:
        return m_text.isNull() ? QStringLiteral("") : m_text;
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImMaximumTextLength:
        return m_maxLength;
    case Qt::ImAnchorPosition:
        return QVariant(static_cast<int>(m_anchor));
    case Qt::ImReadOnly:
        return false;
    case Qt::ImTextBeforeCursor:
        return m_text.left(m_caret);
    case Qt::ImTextAfterCursor:
        return m_text.mid(m_caret);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void TextBox::initStyleOption(QStyleOptionFrame* option) const {
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    option->features = QStyleOptionFrame::None;
}

QRect TextBox::lineRect() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = fontMetrics().height();
    return {contents.x() + horizontalMargin, contents.y() + (contents.height() - height + 1) / 2,
            contents.width() - 2 * horizontalMargin, height};
}

const ShownText& TextBox::shown() const {
    if (m_shownStale) {
        m_shown.place(m_text, m_caret, m_composing, lineRect().width(), font());
        m_shownStale = false;
    }
    return m_shown;
}

QRect TextBox::cursorRect() const {
    return caretRect(m_caret).value_or(QRect());
}

std::optional<QRect> TextBox::caretRect(qsizetype position) const {
    const ShownText& part = shown();
    if (position < part.start() || position > part.end()) {
        return std::nullopt;
    }
    // The toolkit's line edit gives its input method this much around the caret.
    const QRect line = lineRect();
    const QTextLine laidOut = part.layout().lineAt(0);
    const int x = line.x() + qRound(part.xOf(position + m_composing.caret));
    const int top = line.y() - qRound(laidOut.ascent()) + fontMetrics().ascent();
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return QRect(x - 5, top, width + 9, static_cast<int>(laidOut.height() + 1));
}

std::optional<QRect> TextBox::characterRect(qsizetype position) const {
    const ShownText& part = shown();
    if (position < part.start() || position >= part.end()) {
        return std::nullopt;
    }
    const QRect line = lineRect();
    const int width = fontMetrics().horizontalAdvance(m_text.mid(position, 1));
    if (width == 0) {
        return std::nullopt;
    }
    return QRect(line.x() + qRound(part.xOf(position)), line.y(), width, line.height());
}

qsizetype TextBox::positionAt(QPoint point) const {
    return std::clamp<qsizetype>(shown().positionAt(point.x() - lineRect().x()), 0, m_text.size());
}

QSize TextBox::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QSize text(metrics.horizontalAdvance(u'x') * 17 + 2 * horizontalMargin,
                     metrics.height() + 2);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &panel, text, this);
}

void TextBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);

    const ShownText& part = shown();
    const QTextLayout& layout = part.layout();
    const QRect line = lineRect();
    // The baseline stays where the font puts it, whatever script the text is in.
    const QPoint topLeft =
        line.topLeft() -
        QPoint(part.scroll(), qRound(layout.lineAt(0).ascent()) - fontMetrics().ascent());
    QList<QTextLayout::FormatRange> selections;
    const qsizetype from = std::max(selectionStart(), part.start());
    const qsizetype to = std::min(selectionEnd(), part.end());
    if (from < to) {
        QTextLayout::FormatRange selected;
        selected.start = static_cast<int>(from - part.start());
        selected.length = static_cast<int>(to - from);
        selected.format.setBackground(palette().brush(QPalette::Highlight));
        selected.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections.append(selected);
    }
    painter.save();
    painter.setClipRect(contents);
    painter.setPen(palette().text().color());
    layout.draw(&painter, topLeft, selections, contents);
    if (hasFocus() && m_caretShown && !m_composing.hidesCaret) {
        layout.drawCursor(&painter, topLeft,
                          static_cast<int>(m_caret - part.start() + m_composing.caret),
                          style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
    }
    painter.restore();

    const qreal width = hasFocus() ? 2 : 1;
    painter.setPen(QPen(hasFocus() ? focusColour(palette(), QPalette::Window)
                                   : edgeColour(palette(), QPalette::Window),
                        width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

void TextBox::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText()) {
        selectAll();
    }
    updateCaretBlink();
    caretMoved();
    QWidget::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        deselect();
    }
    updateCaretBlink();
    update();
    QWidget::focusOutEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        return;
    }
    if (m_tripleClickTimer.isActive() && event->button() == Qt::LeftButton &&
        (event->position().toPoint() - m_tripleClickPoint).manhattanLength() <
            QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    m_selectingByMouse = event->button() == Qt::LeftButton;
    moveCaret(positionAt(event->position().toPoint()),
              (event->modifiers() & Qt::ShiftModifier) != 0);
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    if (m_selectingByMouse && (event->buttons() & Qt::LeftButton) != 0) {
        moveCaret(positionAt(event->position().toPoint()), true);
    }
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    m_selectingByMouse = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        return;
    }
    if (event->button() == Qt::LeftButton && hasSelectedText()) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton) {
        deselect();
        pasteFrom(QClipboard::Selection);
    }
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const qsizetype at = positionAt(event->position().toPoint());
    const qsizetype start = wordStartBefore(std::min(at + 1, m_text.size()));
    qsizetype end = wordEndAfter(start);
    while (end > at && end > start && m_text[end - 1].isSpace()) {
        --end;
    }
    m_anchor = start;
    moveCaret(end, true);
    m_tripleClickTimer.start(QApplication::doubleClickInterval(), this);
    m_tripleClickPoint = event->position().toPoint();
}

QMenu* TextBox::makeContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto add = [&](QString text, bool enabled, const char* icon, auto act) {
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
        if (!themed.isNull()) {
            action->setIcon(themed);
        }
        connect(action, &QAction::triggered, this, act);
    };
    add(withShortcut("&Undo", QKeySequence::Undo), m_history.canUndo(), "edit-undo",
        &TextBox::undo);
    add(withShortcut("&Redo", QKeySequence::Redo), m_history.canRedo(), "edit-redo",
        &TextBox::redo);
    menu->addSeparator();
    add(withShortcut("Cu&t", QKeySequence::Cut), hasSelectedText(), "edit-cut", &TextBox::cut);
    add(withShortcut("&Copy", QKeySequence::Copy), hasSelectedText(), "edit-copy", &TextBox::copy);
    add(withShortcut("&Paste", QKeySequence::Paste),
        !QGuiApplication::clipboard()->text().isEmpty(), "edit-paste", &TextBox::paste);
    add(QCoreApplication::translate("QLineEdit", "Delete"), hasSelectedText(), "edit-delete",
        [this] {
            m_history.separate();
            eraseSelection(EditHistory::Kind::Other);
        });
    menu->addSeparator();
    add(withShortcut("Select All", QKeySequence::SelectAll),
        !m_text.isEmpty() && selectionEnd() - selectionStart() != m_text.size(), "edit-select-all",
        &TextBox::selectAll);
    return menu;
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void TextBox::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain"))) {
        event->acceptProposedAction();
        moveCaret(positionAt(event->position().toPoint()), false);
    }
}

void TextBox::dragLeaveEvent(QDragLeaveEvent* /*event*/) {
    update();
}

void TextBox::dropEvent(QDropEvent* event) {
    const QString dropped = pastedText(*event->mimeData(), room());
    if (dropped.isEmpty()) {
        event->ignore();
        return;
    }
    moveCaret(positionAt(event->position().toPoint()), false);
    event->acceptProposedAction();
    insert(dropped);
    m_history.separate();
}

void TextBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_blinkTimer.timerId()) {
        m_caretShown = !m_caretShown;
        update();
    } else if (event->timerId() == m_tripleClickTimer.timerId()) {
        m_tripleClickTimer.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

void TextBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_shownStale = true;
        update();
    }
    QWidget::changeEvent(event);
}

void TextBox::resizeEvent(QResizeEvent* event) {
    m_shownStale = true;
    QWidget::resizeEvent(event);
}

void TextBox::updateCaretBlink() {
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    const bool blinks = hasFocus() && m_text.size() <= longestBlinkingText && flashTime > 0;
    m_caretShown = true;
    if (!blinks) {
        m_blinkTimer.stop();
    } else if (!m_blinkTimer.isActive()) {
        m_blinkTimer.start(flashTime / 2, this);
    }
}
