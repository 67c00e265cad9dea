#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <optional>

class QMimeData;

// A single-line text box with a border that stands out from the window, twice as wide and in
// the text colour while the box has the keyboard focus: the styles' borders are often too faint
// to see, and their focused look differs little from the unfocused one. What it holds is always
// visible (see VisibleText). A paste or a drop that brings more text than the box has room for
// reads no more of it than fits (see pastedText); any other is the toolkit's own. The caret
// stays lit instead of blinking while the box holds more than any player types: each blink
// would draw the whole of that text again.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    TextBox(const QString& text, QWidget* parent);
    ~TextBox() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Whether the text of the clipboard (or the selection) may be longer than the room left, in
    // which case pasteCut takes its place; the toolkit reads all of it.
    bool overflows(QClipboard::Mode mode) const;
    bool overflows(const QMimeData* data) const;
    // What the toolkit's paste does, but for the undo steps: a paste that overflows the box
    // joins the typing before it.
    void pasteCut(QClipboard::Mode mode);
    qsizetype room() const;
    // The toolkit's caret blinks at the application's flash time, which a lit caret sets to 0
    // while this box has the focus (no other box is focused meanwhile) and gives back after.
    void updateCaretBlink();

    std::optional<int> m_givenFlashTime;
};
