#include "ui/controls/TextBox.h"

#include "TableDriver.h"
#include "TestProgram.h"
#include "UiDriver.h"
#include "ui/windows/TableWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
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
    TestProgram program;
    TableDriver table(program.openTable());
    auto& bet = control<TextBox>(table.window(), "bet");
    bet.setText(QString(held, u'9'));
    if (caret == Caret::InMiddle) {
        bet.setCursorPosition(held / 2);
    }
    bet.repaint();
    const qsizetype before = bet.laidOutCharacters() + bet.checkedCharacters();
    key();
    bet.repaint();
    return {bet.laidOutCharacters() + bet.checkedCharacters() - before,
            bet.rect().contains(bet.cursorRect().center())};
}

} // namespace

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
        QCOMPARE(longBox.work, shortBox.work);
        QVERIFY2(longBox.work < 1'000, qPrintable(QString::number(longBox.work)));
        QVERIFY(shortBox.caretShown);
        QVERIFY(longBox.caretShown);
    }
};

QTEST_MAIN(TextBoxTest)
#include "TextBoxTest.moc"
