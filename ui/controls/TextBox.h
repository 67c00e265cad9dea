#pragma once

#include "ui/controls/EditHistory.h"
#include "ui/controls/ShownText.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QKeySequence>
#include <QWidget>
#include <optional>
#include <span>

class QMenu;
class QStyleOptionFrame;

// A single-line text box, the program's own so that a key costs what it changes: it keeps its
// text, lays out and draws only the part it shows (see ShownText), and reads only what an edit
// brings to keep what it holds visible (see VisibleText). It looks and answers as the toolkit's
// line edit does: the style's panel, the same keys, mouse, input methods, undo steps, context
// menu, drops and accessibility (see accessibleTextBox). Its border stands out from the
// window, twice as wide and in the text colour while it has the keyboard focus: the styles'
// borders are often too faint to see, and their focused look differs little from the unfocused
// one. A paste or a drop reads no more than fits (see pastedText). The caret stays lit instead
// of blinking while the box holds more than any player types, so that such a box costs nothing
// while it waits.
class TextBox : public QWidget {
    Q_OBJECT

public:
    TextBox(const QString& text, QWidget* parent);

    QString text() const { return m_text; }
    // Replaces the whole text, the caret at its end; no undo step goes back past it.
    void setText(const QString& text);
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);

    qsizetype cursorPosition() const { return m_caret; }
    void setCursorPosition(qsizetype position);
    bool hasSelectedText() const { return m_anchor != m_caret; }
    qsizetype selectionStart() const { return std::min(m_anchor, m_caret); }
    qsizetype selectionEnd() const { return std::max(m_anchor, m_caret); }
    QString selectedText() const;
    // Selects `length` characters from `start`, the caret at their end.
    void setSelection(qsizetype start, qsizetype length);
    void deselect();
    void end(bool mark);
    // What a paste does: the selection replaced by `text`, as much of it as fits.
    void insert(const QString& text);
    // Replaces the characters from `start` to `end` by `text`, as an undo step of its own: the
    // accessibility's editing.
    void replace(qsizetype start, qsizetype end, const QString& text);

    // Where the caret is drawn, as its input method sees it, and the box of a character, both
    // for a position the box shows; nothing for one it does not.
    QRect cursorRect() const;
    std::optional<QRect> caretRect(qsizetype position) const;
    std::optional<QRect> characterRect(qsizetype position) const;
    qsizetype positionAt(QPoint point) const;

    // Characters laid out so far, for the checks that a key's work does not grow with the text.
    qsizetype laidOutCharacters() const { return m_shown.laidOut(); }
    // Characters of edits read to keep the text visible so far, for the same checks.
    qsizetype checkedCharacters() const { return m_checked; }

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void selectAll();
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();

signals:
    void textChanged(const QString& text);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Replaces the characters from `start` to `end` by `inserted`, made visible and cut to what
    // fits, the caret after it; recorded as an undo step of `kind`.
    void edit(qsizetype start, qsizetype end, const QString& inserted, EditHistory::Kind kind);
    // Puts an undo step's text back, or makes it again, the caret and selection with it.
    void apply(qsizetype at, qsizetype removed, const QString& inserted, qsizetype caret,
               qsizetype anchor);
    void textChangedAt(qsizetype at, const QString& removed, const QString& inserted);
    // Moves the caret, the selection's other end staying put when `mark` is set.
    void moveCaret(qsizetype position, bool mark);
    void caretMoved();
    void eraseSelection(EditHistory::Kind kind);
    void pasteFrom(QClipboard::Mode mode);
    // A standard key and what it does to the box.
    struct KeyAction {
        QKeySequence::StandardKey key;
        void (*act)(TextBox& box, const QKeyEvent& event);
    };
    static std::span<const KeyAction> keyActions();
    static bool isBackspace(const QKeyEvent& event);
    // Whether the box takes the key before any shortcut of its window.
    static bool takesKey(const QKeyEvent& event);
    bool handleKey(QKeyEvent* event);
    qsizetype room() const;
    qsizetype wordStartBefore(qsizetype position) const;
    qsizetype wordEndAfter(qsizetype position) const;
    qsizetype previousCharacter(qsizetype position) const;
    qsizetype nextCharacter(qsizetype position) const;

    void initStyleOption(QStyleOptionFrame* option) const;
    QRect lineRect() const;
    // The shown part laid out for the text as it is now.
    const ShownText& shown() const;
    void updateCaretBlink();
    QMenu* makeContextMenu();

    QString m_text;
    int m_maxLength = 32767;
    qsizetype m_caret = 0;
    qsizetype m_anchor = 0;
    ShownText::Composing m_composing;
    EditHistory m_history;
    qsizetype m_checked = 0;

    mutable ShownText m_shown;
    mutable bool m_shownStale = true;

    QBasicTimer m_blinkTimer;
    bool m_caretLit = false;
    bool m_caretShown = false;
    bool m_selectingByMouse = false;
    QBasicTimer m_tripleClickTimer;
    QPoint m_tripleClickPoint;
};
