/*
 * Tests a text box in two ways: how much layout work a key costs it, and whether it behaves as a
 * QLineEdit given the same input. For the cost, each measurement starts the program's table
 * afresh, fills its bet box, and takes the difference of the box's running counters around one key
 * and the repaint after it. For the behaviour, both boxes stand in one window, take the same input
 * in turn, and are compared by state and, for short texts, by image. The data slots hold inputs as
 * function objects, which run later against whichever box has the focus.
 */
#include "ui/controls/TextBox.h"

#include "TableDriver.h"
#include "TestProgram.h"
#include "UiDriver.h"
#include "ui/windows/TableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTextCharFormat>
#include <functional>

namespace {

// Where the caret stands before the key: at the end of the text or in its middle.
enum class Caret { AtEnd, InMiddle };

struct KeyWork {
    // The characters laid out and those read to keep the text visible, for the key and the
    // box's repaint after it.
    qsizetype work = 0;
    // Whether the caret is then drawn inside the box.
    bool caretShown = false;
};

// A key in the bet box while it holds `held` digits.
KeyWork keyIn(qsizetype held, Caret caret, const std::function<void()>& key) {
    // A new program for each measurement, so no text, undo history or scroll position is carried
    // over from the row before.
    TestProgram program;
    TableDriver table(program.openTable());
    auto& bet = control<TextBox>(table.window(), "bet");
    bet.setText(QString(held, u'9'));
    // With AtEnd nothing is set, which relies on setText leaving the caret after the last digit.
    // InMiddle puts it at held / 2, so 45,000 in a box of 90,000.
    if (caret == Caret::InMiddle) {
        bet.setCursorPosition(held / 2);
    }
    // Painting now, rather than by a later update, charges the work of showing the new text to the
    // filling. Without it that work would fall between the two readings and be counted as the
    // key's.
    bet.repaint();
    // The counters only make sense as a difference here: this reading holds all the work done up
    // to now and is taken off the one after the key.
    const qsizetype before = bet.laidOutCharacters() + bet.checkedCharacters();
    // The key is not told which box to act on, so the bet box must already have the keyboard focus
    // when the table is open.
    key();
    bet.repaint();
    return {bet.laidOutCharacters() + bet.checkedCharacters() - before,
            bet.rect().contains(bet.cursorRect().center())};
}

// What a box holds and where its caret and selection stand.
struct BoxState {
    QString text;
    qsizetype caret = 0;
    QString selected;
    // Where the input method sees the caret, which shows how far the box has scrolled.
    QRect caretRect;

    // Compares the caret rectangle too, so two boxes with equal text and caret but scrolled
    // differently are unequal.
    bool operator==(const BoxState&) const = default;
};

// QCOMPARE finds this by the argument's type and prints its result when two states differ. It
// frees the string with delete[], so the string must come from qstrdup.
char* toString(const BoxState& state) {
    const QRect& at = state.caretRect;
    return qstrdup(qPrintable(QStringLiteral("'%1', caret %2 at %3,%4 %5x%6, selected '%7'")
                                  .arg(state.text)
                                  .arg(state.caret)
                                  .arg(at.x())
                                  .arg(at.y())
                                  .arg(at.width())
                                  .arg(at.height())
                                  .arg(state.selected)));
}

// Works for both boxes, which need only share these method names. The repaint comes first so that
// the rectangle is read for the scroll position that the last input leads to, not for the one
// painted before it.
template <typename Box> BoxState stateOf(Box& box) {
    box.repaint();
    QInputMethodQueryEvent query(Qt::ImCursorRectangle);
    QCoreApplication::sendEvent(&box, &query);
    return {box.text(), box.cursorPosition(), box.selectedText(),
            query.value(Qt::ImCursorRectangle).toRect()};
}

// The text, caret and selection drawn, inside the border, which differs.
QImage inside(QWidget& box) {
    // Cuts two pixels from each side, so a box of 97 by 19 gives an image of 93 by 15.
    return box.grab(box.rect().adjusted(2, 2, -2, -2)).toImage();
}

// Input given to a box: keys, or an event of an input method, as the browser's soft keyboard
// sends it (ui/platform/web/TextEntry.cpp).
using Input = std::function<void(QWidget*)>;

// The list is captured by value, as the returned function runs long after the data slot that made
// it has ended.
Input keys(QList<QPair<Qt::Key, Qt::KeyboardModifiers>> pressed) {
    return [=](QWidget* box) {
        for (const auto& [key, modifiers] : pressed) {
            QTest::keyClick(box, key, modifiers);
        }
    };
}

Input typed(const QString& text) {
    return [=](QWidget* box) { QTest::keyClicks(box, text); };
}

// Replaces the whole text in one event, then sets the selection. The start of a replacement counts
// from the caret, so -cursor reaches the first character. With "1234", the caret at 1 and "14"
// entered with selection 1 to 1, four characters from -1 are replaced, and the caret ends between
// the 1 and the 4.
Input entered(const QString& text, int selectionStart, int selectionEnd) {
    return [=](QWidget* box) {
        QInputMethodQueryEvent query(Qt::ImCursorPosition | Qt::ImSurroundingText);
        QCoreApplication::sendEvent(box, &query);
        const int cursor = query.value(Qt::ImCursorPosition).toInt();
        const auto length = static_cast<int>(query.value(Qt::ImSurroundingText).toString().size());
        QInputMethodEvent change(QString(), {{QInputMethodEvent::Selection, selectionStart,
                                              selectionEnd - selectionStart, QVariant()}});
        change.setCommitString(text, -cursor, length);
        QCoreApplication::sendEvent(box, &change);
    };
}

} // namespace

// Qt Test runs each slot ending in _data first, then calls the slot of the same name once for each
// row it added.
class TextBoxTest : public QObject {
    Q_OBJECT

private slots:
    // A key costs what it changes and what the box shows, whatever the box holds: the same work
    // in a box of 1,000 characters as in one of 90,000, less than the short one laid out whole,
    // and the caret still in view after it.
    void keyCostsWhatItChanges_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<std::function<void()>>("key");
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            return std::function<void()>([=] { pressKey(key, modifiers); });
        };
        // The caret goes into the table as an int and is cast back to Caret by the test.
        const auto row = [](const char* name, Caret caret, std::function<void()> key) {
            QTest::newRow(name) << int(caret) << std::move(key);
        };
        row("a digit at the end", Caret::AtEnd, [] { typeText(QStringLiteral("5")); });
        row("a digit in the middle", Caret::InMiddle, [] { typeText(QStringLiteral("5")); });
        row("Backspace at the end", Caret::AtEnd, press(Qt::Key_Backspace));
        row("Delete in the middle", Caret::InMiddle, press(Qt::Key_Delete));
        row("Left", Caret::AtEnd, press(Qt::Key_Left));
        row("Shift+Left", Caret::InMiddle, press(Qt::Key_Left, Qt::ShiftModifier));
        row("Home", Caret::AtEnd, press(Qt::Key_Home));
        row("End", Caret::InMiddle, press(Qt::Key_End));
        row("paste in the middle", Caret::InMiddle, [] {
            QGuiApplication::clipboard()->setText(QStringLiteral("123"));
            pressKey(Qt::Key_V, Qt::ControlModifier);
        });
        // The event replaces everything, though just one digit differs from what the box holds, so
        // the work stays small only if the box finds the part that changed. In a box of 1,000 the
        // caret is at 500, the new text has 1,001 characters, and size() - 1 gives the 1,000 old
        // ones to replace.
        row("the soft keyboard's whole text again", Caret::InMiddle, [] {
            QWidget* box = QApplication::focusWidget();
            QInputMethodQueryEvent query(Qt::ImSurroundingText | Qt::ImCursorPosition);
            QCoreApplication::sendEvent(box, &query);
            QString text = query.value(Qt::ImSurroundingText).toString();
            const int cursor = query.value(Qt::ImCursorPosition).toInt();
            text.insert(cursor, u'5');
            QInputMethodEvent change;
            change.setCommitString(text, -cursor, static_cast<int>(text.size() - 1));
            QCoreApplication::sendEvent(box, &change);
        });
        // The measured work covers both the typing and its undo.
        row("undo of a digit", Caret::InMiddle, [] {
            typeText(QStringLiteral("5"));
            pressKey(Qt::Key_Z, Qt::ControlModifier);
        });
    }
    void keyCostsWhatItChanges() {
        QFETCH(int, caret);
        QFETCH(std::function<void()>, key);
        const KeyWork shortBox = keyIn(1'000, Caret(caret), key);
        const KeyWork longBox = keyIn(90'000, Caret(caret), key);
        // An exact match, not a tolerance: a single character more in the long box fails the row.
        QCOMPARE(longBox.work, shortBox.work);
        // The two figures are equal by now, so one bound covers both. The message gives the
        // figure, which the condition alone would not show.
        QVERIFY2(longBox.work < 1'000, qPrintable(QString::number(longBox.work)));
        QVERIFY(shortBox.caretShown);
        QVERIFY(longBox.caretShown);
    }

    // The box answers keys and input methods as the toolkit's line edit does, which the same
    // input given to one shows: the text, caret and selection after it, undo steps included,
    // and how it draws them.
    void inputDoesWhatTheToolkitsLineEditDoes_data() {
        // Rows give only the starting text, the caret and the input. The expected result is never
        // written down, as the QLineEdit supplies it when the test runs.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<Input>("input");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers control = Qt::ControlModifier;
        const auto row = [](const char* name, const char* text, int caret, Input input) {
            QTest::newRow(name) << QString::fromUtf8(text) << caret << std::move(input);
        };
        row("typing in the middle", "1234", 2, typed(QStringLiteral("56")));
        // Backspace takes the 3 and the two Deletes the 4 and the 5, which leaves "126" with the
        // caret at 2.
        row("Backspace and Delete", "123456", 3,
            keys({{Qt::Key_Backspace, none}, {Qt::Key_Delete, none}, {Qt::Key_Delete, none}}));
        // The middle character takes two UTF-16 units, so position 3 is just after it. Both units
        // must go at once, leaving "12".
        row("Backspace over a pair of surrogates", "1\U0001D7CE2", 3,
            keys({{Qt::Key_Backspace, none}}));
        // The caret goes from 0 to 1 to 3, then back to 1 with the pair selected. It must not stop
        // at 2, between the halves.
        row("Left and Right past a pair of surrogates", "1\U0001D7CE2", 0,
            keys({{Qt::Key_Right, none}, {Qt::Key_Right, none}, {Qt::Key_Left, shift}}));
        // The selection runs from 3 to 5 with the caret at 3. A plain Left only drops the
        // selection and leaves the caret at its start, not at 2.
        row("Left after a selection", "123456", 5,
            keys({{Qt::Key_Left, shift}, {Qt::Key_Left, shift}, {Qt::Key_Left, none}}));
        row("Right after a selection", "123456", 1,
            keys({{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Right, none}}));
        row("Shift+Home, then typing over it", "123456", 4,
            keys({{Qt::Key_Home, shift}, {Qt::Key_7, none}}));
        row("Shift+End from the middle", "123456", 2, keys({{Qt::Key_End, shift}}));
        row("Control+A, then Delete", "123", 1,
            keys({{Qt::Key_A, control}, {Qt::Key_Delete, none}}));
        // The full stop between digits and the double space test where a word is taken to begin.
        row("words forward", "12 34.5  6", 0,
            keys({{Qt::Key_Right, control},
                  {Qt::Key_Right, control},
                  {Qt::Key_Right, control},
                  {Qt::Key_Right, control | shift}}));
        row("words back", "12 34.5  6", 10,
            keys({{Qt::Key_Left, control}, {Qt::Key_Left, control}, {Qt::Key_Left, control}}));
        row("Control+Backspace", "12 34", 5, keys({{Qt::Key_Backspace, control}}));
        row("Control+Delete", "12 34", 0, keys({{Qt::Key_Delete, control}}));
        row("undo of typing, then of erasing", "100", 3, [](QWidget* box) {
            QTest::keyClicks(box, QStringLiteral("25"));
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        });
        // Left parts the typing into two runs: "100" becomes "12500", then "127500".
        row("undo back to the start, then redo", "100", 1, [](QWidget* box) {
            QTest::keyClicks(box, QStringLiteral("25"));
            QTest::keyClick(box, Qt::Key_Left);
            QTest::keyClicks(box, QStringLiteral("7"));
            for (int undo = 0; undo < 3; ++undo) {
                QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            }
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        });
        row("undo after a selection typed over", "123", 3, [](QWidget* box) {
            QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClicks(box, QStringLiteral("45"));
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        });
        // Far too wide for the box, so these rows also test scrolling, which shows in the caret
        // rectangle.
        const QByteArray longText(300, '9');
        row("typing at the end of a long text", longText, 300, typed(QStringLiteral("12")));
        row("Home in a long text", longText, 300, keys({{Qt::Key_Home, none}}));
        row("back from the end of a long text", longText, 300, [](QWidget* box) {
            for (int key = 0; key < 30; ++key) {
                QTest::keyClick(box, Qt::Key_Left);
            }
        });
        row("erasing at the end of a long text", longText, 300, [](QWidget* box) {
            for (int key = 0; key < 10; ++key) {
                QTest::keyClick(box, Qt::Key_Backspace);
            }
        });
        // The repaints make the box settle its scroll at the end, the start and the middle in
        // turn. Erasing from 150 to the end then leaves a text shorter than the part first shown,
        // so anything kept from the earlier paints would be out of date.
        row("the end of a long text shown, then the middle erased", longText, 300,
            [](QWidget* box) {
                box->repaint();
                QTest::keyClick(box, Qt::Key_Home);
                box->repaint();
                for (int key = 0; key < 150; ++key) {
                    QTest::keyClick(box, Qt::Key_Right);
                }
                box->repaint();
                QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
                QTest::keyClick(box, Qt::Key_Delete);
            });
        // The character under x = 14 depends on the font, but both boxes share font and size, so
        // it need not be known.
        row("a click", "1234", 4, [](QWidget* box) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(14, box->height() / 2));
        });
        row("a double click", "12 34", 0, [](QWidget* box) {
            QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(30, box->height() / 2));
        });
        row("a drag", "123456", 0, [](QWidget* box) {
            QTest::mousePress(box, Qt::LeftButton, {}, QPoint(9, box->height() / 2));
            QTest::mouseMove(box, QPoint(30, box->height() / 2));
            QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(30, box->height() / 2));
        });
        // The box holds "7123456" after the paste, before the undo.
        row("cut and paste", "123456", 0, [](QWidget* box) {
            QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
            QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClicks(box, QStringLiteral("7"));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        });
        // The composed "34" is not yet part of the text, which stays "12". It shows only in the
        // caret rectangle and the image.
        row("an input method composing", "12", 1, [](QWidget* box) {
            QInputMethodEvent composing(
                QStringLiteral("34"),
                {{QInputMethodEvent::Cursor, 2, 1, QVariant()},
                 {QInputMethodEvent::TextFormat, 0, 2, QVariant::fromValue(QTextCharFormat())}});
            QCoreApplication::sendEvent(box, &composing);
        });
        // The commit ends the composing: "34" disappears and "5" goes in at the caret, giving
        // "152".
        row("an input method's text committed", "12", 1, [](QWidget* box) {
            QInputMethodEvent composing(QStringLiteral("34"), {});
            QCoreApplication::sendEvent(box, &composing);
            QInputMethodEvent committed;
            committed.setCommitString(QStringLiteral("5"));
            QCoreApplication::sendEvent(box, &committed);
        });
        // The drop is sent directly, with no drag before it. The data may live on the stack
        // because sendEvent returns only once the event is handled.
        row("a drop", "1234", 0, [](QWidget* box) {
            QMimeData dropped;
            dropped.setText(QStringLiteral("55"));
            QDropEvent drop(QPointF(14, box->height() / 2), Qt::CopyAction, &dropped,
                            Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &drop);
        });
        // Three back from 4 is position 1, so only the 2 goes, and the caret must move to 3 to
        // stay between the 4 and the 5.
        row("an input method's deletion before the caret", "123456", 4, [](QWidget* box) {
            QInputMethodEvent deletion;
            deletion.setCommitString(QString(), -3, 1);
            QCoreApplication::sendEvent(box, &deletion);
        });
        // One past the caret at 2 is position 3, so the 4 and the 5 go and the caret stays at 2.
        row("an input method's deletion after the caret", "123456", 2, [](QWidget* box) {
            QInputMethodEvent deletion;
            deletion.setCommitString(QString(), 1, 2);
            QCoreApplication::sendEvent(box, &deletion);
        });
        row("the soft keyboard's whole text", "12", 2, entered(QStringLiteral("125"), 3, 3));
        row("the soft keyboard's selection", "12", 2, entered(QStringLiteral("12"), 0, 2));
        row("the soft keyboard's text, shorter", "1234", 1, entered(QStringLiteral("14"), 1, 1));
    }
    void inputDoesWhatTheToolkitsLineEditDoes() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(Input, input);
        QWidget window;
        // Both boxes are declared after their parent window, so they are destroyed before it and
        // it does not try to delete them.
        QLineEdit toolkits(text, &window);
        TextBox ours(text, &window);
        // The bet box's size, in a window of the same font.
        toolkits.setGeometry(0, 0, 97, 19);
        ours.setGeometry(0, 20, 97, 19);
        // The same limit for both, well above the longest text a row reaches, 312 characters.
        toolkits.setMaxLength(1000);
        ours.setMaxLength(1000);
        toolkits.setCursorPosition(caret);
        ours.setCursorPosition(caret);
        window.show();
        // Focus takes effect only in an active window, and both the input and the drawing of the
        // caret depend on it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Each with the focus, and read before the other takes it.
        toolkits.setFocus();
        input(&toolkits);
        const BoxState expected = stateOf(toolkits);
        const QImage expectedLook = inside(toolkits);
        ours.setFocus();
        input(&ours);
        QCOMPARE(stateOf(ours), expected);
        // The glyphs of a text longer than the box stand where its shown part puts them, a
        // fraction of a pixel off where a layout of the whole would: only a text that fits is
        // drawn alike to the pixel.
        if (ours.text().size() < 20) {
            // Short rows stay at ten characters or fewer and long ones keep at least 150, so the
            // limit of 20 parts them clearly.
            QCOMPARE(inside(ours), expectedLook);
        }
    }
};

// Supplies main with a QApplication, which widgets need. The class is declared in a .cpp file, so
// its generated moc code has to be included below.
QTEST_MAIN(TextBoxTest)
#include "TextBoxTest.moc"
