#include "ui/controls/TextBox.h"

#include "ui/controls/EdgeColours.h"
#include "ui/controls/PastedText.h"
#include "ui/controls/VisibleText.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyleHints>

namespace {

// Far beyond any bet, and short enough to draw in a few microseconds.
constexpr qsizetype longestBlinkingText = 1000;

} // namespace

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setValidator(new VisibleText(this));
    connect(this, &QLineEdit::textChanged, this, &TextBox::updateCaretBlink);
}

TextBox::~TextBox() {
    if (m_givenFlashTime) {
        QGuiApplication::styleHints()->setCursorFlashTime(*m_givenFlashTime);
    }
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const qreal width = hasFocus() ? 2 : 1;
    painter.setPen(QPen(hasFocus() ? focusColour(palette(), QPalette::Window)
                                   : edgeColour(palette(), QPalette::Window),
                        width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    updateCaretBlink();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    updateCaretBlink();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Shift+Ctrl+Insert pastes the selection where the X11 keys are the platform's.
        const QClipboard::Mode mode =
            event->key() == Qt::Key_Insert &&
                    event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                    QGuiApplication::clipboard()->supportsSelection()
                ? QClipboard::Selection
                : QClipboard::Clipboard;
        if (overflows(mode)) {
            pasteCut(mode);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection() && overflows(QClipboard::Selection)) {
        deselect();
        pasteCut(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste is the action that calls the toolkit's paste.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
            connect(action, &QAction::triggered, this, [this] {
                if (overflows(QClipboard::Clipboard)) {
                    pasteCut(QClipboard::Clipboard);
                } else {
                    paste();
                }
            });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::dropEvent(QDropEvent* event) {
    const QMimeData* brought = event->mimeData();
    if (!overflows(brought)) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData kept;
    kept.setText(pastedText(*brought, room()));
    QDropEvent cut(event->position(), event->possibleActions(), &kept, event->buttons(),
                   event->modifiers(), event->type());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

bool TextBox::overflows(QClipboard::Mode mode) const {
    return overflows(QGuiApplication::clipboard()->mimeData(mode));
}

bool TextBox::overflows(const QMimeData* data) const {
    return data != nullptr && pastedText(*data, room() + 1).size() > room();
}

void TextBox::pasteCut(QClipboard::Mode mode) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (data != nullptr) {
        insert(pastedText(*data, room()));
    }
}

qsizetype TextBox::room() const {
    return maxLength() - text().size() + selectedText().size();
}

void TextBox::updateCaretBlink() {
    const bool lit = hasFocus() && text().size() > longestBlinkingText;
    if (lit == m_givenFlashTime.has_value()) {
        return;
    }
    QStyleHints* hints = QGuiApplication::styleHints();
    if (lit) {
        m_givenFlashTime = hints->cursorFlashTime();
        hints->setCursorFlashTime(0);
    } else {
        hints->setCursorFlashTime(*m_givenFlashTime);
        m_givenFlashTime.reset();
    }
}
