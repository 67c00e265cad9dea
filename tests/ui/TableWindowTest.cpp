#include "ui/windows/TableWindow.h"

#include "TableDriver.h"
#include "TestProgram.h"
#include "logic/Messages.h"
#include "ui/controls/TextBox.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>

namespace {

// The timers of a text box and of its parts, the blink of its caret among them.
qsizetype runningTimers(TextBox& box) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    qsizetype timers = dispatcher->registeredTimers(&box).size();
    for (QObject* part : box.findChildren<QObject*>()) {
        timers += dispatcher->registeredTimers(part).size();
    }
    return timers;
}

} // namespace

class TableWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The expected places of centred windows are worked out for this screen, by the outer
        // frame: the offscreen platform draws 2 pixels around each window.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    }

    // The table loads centred with the bankroll 100, the bet "0" holding the focus, no side
    // and no dice; its first press is refused as a zero bet.
    void freshTableStartsEmpty() {
        TestProgram program;
        TableDriver table(program.openTable());

        QCOMPARE(program.dice.reseeds, 1);
        QCOMPARE(table.window().pos(), QPoint(245, 260));
        QVERIFY(!table.window().windowIcon().isNull());
        QCOMPARE(table.view(), freshTable);
        QCOMPARE(QApplication::focusWidget(), &control(table.window(), "bet"));

        table.rollDice();
        QCOMPARE(program.dice.draws, 0);
    }

    void keyboardPressesRollDice_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("Enter in the bet box") << "bet" << int(Qt::Key_Return);
        QTest::newRow("keypad Enter in the bet box") << "bet" << int(Qt::Key_Enter);
        QTest::newRow("Enter on pass") << "passbut" << int(Qt::Key_Return);
        QTest::newRow("Enter on don't pass") << "dontbut" << int(Qt::Key_Return);
        QTest::newRow("Enter on Roll Dice") << "roolincom" << int(Qt::Key_Return);
        QTest::newRow("Space on Roll Dice") << "roolincom" << int(Qt::Key_Space);
    }

    // Roll Dice is the default button: one key press rolls once.
    void keyboardPressesRollDice() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        TestProgram program;
        TableDriver table(program.openTable());
        program.dice.scriptDice({2, 3});
        table.enterBet(QStringLiteral("10"));
        table.chooseSide("passbut");

        control(table.window(), qPrintable(focus)).setFocus();
        pressKey(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        QCOMPARE(program.dice.draws, 2);
        QCOMPARE(table.view().dice, QList({2, 3, 2, 3}));
    }

    // Tab runs through the controls that take the focus, in order, and back to the bet. The two
    // side buttons are one stop, Qt's rule for a group of option buttons: the selected one, or
    // the first.
    void tabVisitsOnlyTheControlsThatTakeFocus() {
        TestProgram program;
        TableDriver table(program.openTable());
        QStringList visited;
        for (int press = 0; press < 5; ++press) {
            pressKey(Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"passbut", "roolincom", "aboutcom", "closecom", "bet"}));
        pressKey(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), &control(table.window(), "closecom"));

        table.chooseSide("dontbut");
        control(table.window(), "bet").setFocus();
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &control(table.window(), "dontbut"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &control(table.window(), "roolincom"));
    }

    void keyboardAlonePlaysAGame_data() {
        QTest::addColumn<QList<int>>("sideKeys");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("bankroll");
        QTest::newRow("Space selects pass") << QList<int>{Qt::Key_Space} << message::won << "110";
        QTest::newRow("Down, then Space selects don't pass")
            << QList<int>{Qt::Key_Down, Qt::Key_Space} << message::lost << "90";
        QTest::newRow("Space, then Down moves to don't pass")
            << QList<int>{Qt::Key_Space, Qt::Key_Down} << message::lost << "90";
        QTest::newRow("Down, Space, Up moves back to pass")
            << QList<int>{Qt::Key_Down, Qt::Key_Space, Qt::Key_Up} << message::won << "110";
    }

    // From the fresh table, keys only: the bet typed over the "0", Tab to the sides, a side
    // chosen (Space selects the focused button; the arrows move the selection once there is
    // one, Qt's rule), Enter rolls a come-out 3 and 4 that settles the game.
    void keyboardAlonePlaysAGame() {
        QFETCH(QList<int>, sideKeys);
        QFETCH(QString, message);
        QFETCH(QString, bankroll);
        TestProgram program;
        TableDriver table(program.openTable());
        program.dice.scriptDice({3, 4});
        pressKey(Qt::Key_Backspace);
        typeText(QStringLiteral("10"));
        pressKey(Qt::Key_Tab);
        for (const int key : sideKeys) {
            pressKey(Qt::Key(key));
        }
        pressKey(Qt::Key_Return);

        QCOMPARE(program.dice.draws, 2);
        QCOMPARE(table.message(), message);
        QCOMPARE(table.bankroll(), bankroll);
    }

    void sideLabelsSelectNothing_data() {
        QTest::addColumn<QString>("label");
        QTest::newRow("Pass") << "PassLbl";
        QTest::newRow("Don't Pass") << "dontpasslbl";
    }

    void sideLabelsSelectNothing() {
        QFETCH(QString, label);
        TestProgram program;
        TableDriver table(program.openTable());
        click(&control(table.window(), qPrintable(label)));
        QVERIFY(!table.isSelected("passbut"));
        QVERIFY(!table.isSelected("dontbut"));
    }

    void sideButtonsExcludeEachOther() {
        TestProgram program;
        TableDriver table(program.openTable());
        table.chooseSide("passbut");
        QVERIFY(table.isSelected("passbut"));
        table.chooseSide("dontbut");
        QVERIFY(table.isSelected("dontbut"));
        QVERIFY(!table.isSelected("passbut"));
        table.chooseSide("passbut");
        QVERIFY(table.isSelected("passbut"));
        QVERIFY(!table.isSelected("dontbut"));
    }

    // One settled game a side: the side that is selected is the one Qt will not clear.
    void settlementClearsBothSides_data() {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("otherSide");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("bankroll");
        QTest::newRow("pass wins on 7") << "passbut"
                                        << "dontbut" << QList{3, 4} << message::won << "110";
        QTest::newRow("don't pass stands off on 12")
            << "dontbut"
            << "passbut" << QList{6, 6} << message::standoff << "100";
    }

    // A settled game leaves both sides really unselected, and they still exclude each other.
    void settlementClearsBothSides() {
        QFETCH(QString, side);
        QFETCH(QString, otherSide);
        QFETCH(QList<int>, dice);
        QFETCH(QString, message);
        QFETCH(QString, bankroll);
        TestProgram program;
        TableDriver table(program.openTable());
        program.dice.scriptDice({dice[0], dice[1]});
        table.playBet(QStringLiteral("10"), qPrintable(side));

        const TableView settled{bankroll, message, QStringLiteral("0"),
                                false,    false,   {dice[0], dice[1], dice[0], dice[1]}};
        QCOMPARE(table.view(), settled);

        table.chooseSide(qPrintable(otherSide));
        table.chooseSide(qPrintable(side));
        QVERIFY(table.isSelected(qPrintable(side)));
        QVERIFY(!table.isSelected(qPrintable(otherSide)));
    }

    void betTypedKeyByKey_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("betAfter");
        QTest::addColumn<bool>("rolled");
        QTest::newRow("150, then back to 15") << "150\b" << message::notEnoughMoney << "0" << false;
        QTest::newRow("15") << "15"
                            << ""
                            << "15" << true;
    }

    // Every keystroke runs the bet check: 150 sets the mark that 15 alone would not, and it
    // stays until the next press.
    void betTypedKeyByKey() {
        QFETCH(QString, keys);
        QFETCH(QString, message);
        QFETCH(QString, betAfter);
        QFETCH(bool, rolled);
        TestProgram program;
        TableDriver table(program.openTable());
        program.dice.scriptDice({2, 2});
        table.chooseSide("passbut");
        table.enterBet(keys);
        pressKey(Qt::Key_Return);

        QCOMPARE(table.message(), message);
        QCOMPARE(table.betText(), betAfter);
        QCOMPARE(program.dice.draws, rolled ? 2 : 0);
        QVERIFY(table.isSelected("passbut"));
    }

    // The display pictures show the stored faces whole, the large one in the 65-pixel box of
    // roll1 too; point rolls change only the large pictures.
    void diceShowTheStoredFacesWhole() {
        TestProgram program;
        TableDriver table(program.openTable());
        program.dice.scriptDice({6, 4, 2, 3});
        table.playBet(QStringLiteral("10"), "passbut");

        QCOMPARE(table.view().dice, QList({6, 4, 6, 4}));
        QCOMPARE(control(table.window(), "roll1").size(), QSize(66, 66));
        QCOMPARE(control(table.window(), "target1").size(), QSize(33, 33));

        table.rollDice();
        QCOMPARE(table.view().dice, QList({2, 3, 6, 4}));
        for (const char* store : {"bigone", "bigsix", "onedie", "sixdie", "moneytxt"}) {
            QVERIFY2(!control(table.window(), store).isVisible(), store);
        }
        QVERIFY(!control(table.window(), "moneytxt").isEnabled());
    }

    void escapeChangesNothing() {
        TestProgram program;
        TableDriver table(program.openTable());
        table.enterBet(QStringLiteral("20"));
        table.chooseSide("passbut");
        control(table.window(), "bet").setFocus();
        pressKey(Qt::Key_Escape);

        QVERIFY(table.window().isVisible());
        QCOMPARE(table.betText(), QStringLiteral("20"));
        QVERIFY(table.isSelected("passbut"));
        QCOMPARE(program.dice.draws, 0);
    }

    // The loss settlement reaches the end of the program.
    void lossToExactlyZeroEndsProgram() {
        TestProgram program;
        TableDriver table(program.openTable());
        program.dice.scriptDice({1, 1});
        table.playBet(QStringLiteral("100"), "passbut");
        QCOMPARE(program.end.calls, 1);
    }

    // A paste far beyond a text box's usual 32767 characters lands whole up to the box's limit,
    // and a paste of megabytes is cut there, so the box stays light; either is read as the
    // huge bet it is. While the box holds it, nothing runs: the caret stays lit, so the box
    // costs nothing while it waits. Once the press has reset the box, its caret blinks again.
    void longPasteIsReadAsAHugeBet_data() {
        QTest::addColumn<int>("pasted");
        QTest::newRow("beyond the usual limit") << TableWindow::betBoxLength;
        QTest::newRow("ten megabytes") << 10'000'000;
    }
    void longPasteIsReadAsAHugeBet() {
        QFETCH(int, pasted);
        TestProgram program;
        TableDriver table(program.openTable());
        auto& bet = control<TextBox>(table.window(), "bet");
        QGuiApplication::clipboard()->setText(QString(pasted, u'9'));
        table.enterBet(QString());
        pressKey(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(table.betText(), QString(std::min(pasted, TableWindow::betBoxLength), u'9'));
        QCOMPARE(runningTimers(bet), 0);

        table.chooseSide("passbut");
        table.rollDice();
        QCOMPARE(table.message(), QString::fromUtf8(message::notEnoughMoney));
        QCOMPARE(table.betText(), QStringLiteral("0"));
        QCOMPARE(program.dice.draws, 0);
        table.enterBet(QStringLiteral("5"));
        QVERIFY(runningTimers(bet) > 0);
    }

    // A paste is one step of undo between the typing around it.
    void pasteIsAnUndoStepOfItsOwn() {
        TestProgram program;
        TableDriver table(program.openTable());
        QGuiApplication::clipboard()->setText(QStringLiteral("55"));
        table.enterBet(QStringLiteral("12"));
        pressKey(Qt::Key_V, Qt::ControlModifier);
        typeText(QStringLiteral("3"));
        QStringList undone;
        for (int press = 0; press < 3; ++press) {
            pressKey(Qt::Key_Z, Qt::ControlModifier);
            undone << table.betText();
        }
        QCOMPARE(undone, QStringList({"1255", "12", "0"}));
    }

    // Pasted characters the player cannot see would leave a box that looks like "10" and is
    // refused as no number; each shows as a stand-in, and the bet is refused as what it shows.
    // The paste goes between the 1 and the 2 of "12", and the caret stays right after it, where
    // the next key lands, also past characters of two UTF-16 units, seen or replaced.
    void pastedCharactersShow_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero-width space")
            << QStringLiteral("1\u200B0") << QStringLiteral("1\uFFFD0");
        QTest::newRow("right-to-left mark")
            << QStringLiteral("\u200F10") << QStringLiteral("\uFFFD10");
        QTest::newRow("byte-order mark")
            << QStringLiteral("10\uFEFF") << QStringLiteral("10\uFFFD");
        QTest::newRow("no-break space") << QStringLiteral("10\u00A0") << QStringLiteral("10\uFFFD");
        QTest::newRow("line break") << QStringLiteral("1\n0") << QStringLiteral("1\u240A0");
        QTest::newRow("tab") << QStringLiteral("1\t0") << QStringLiteral("1\u24090");
        QTest::newRow("NUL") << QString(QStringLiteral("1_0")).replace(u'_', QChar(0))
                             << QStringLiteral("1\u24000");
        QTest::newRow("tag outside the basic plane")
            << QStringLiteral("1\U000E00410") << QStringLiteral("1\uFFFD0");
        QTest::newRow("two tags") << QStringLiteral("\U000E0041\U000E0042")
                                  << QStringLiteral("\uFFFD\uFFFD");
        QTest::newRow("emoji") << QStringLiteral("1\U0001F3B20") << QStringLiteral("1\U0001F3B20");
        QTest::newRow("bold digit zero")
            << QStringLiteral("\U0001D7CE") << QStringLiteral("\U0001D7CE");
        QTest::newRow("emoji, then a tag")
            << QStringLiteral("\U0001F3B2\U000E0041") << QStringLiteral("\U0001F3B2\uFFFD");
        QTest::newRow("a tag, then a bold digit")
            << QStringLiteral("\U000E0041\U0001D7CE") << QStringLiteral("\uFFFD\U0001D7CE");
    }
    void pastedCharactersShow() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        TestProgram program;
        TableDriver table(program.openTable());
        QGuiApplication::clipboard()->setText(pasted);
        table.enterBet(QStringLiteral("12"));
        pressKey(Qt::Key_Left);
        pressKey(Qt::Key_V, Qt::ControlModifier);
        typeText(QStringLiteral("5"));
        const QString held = QStringLiteral("1") + shown + QStringLiteral("52");
        QCOMPARE(table.betText(), held);

        table.chooseSide("passbut");
        table.rollDice();
        QCOMPARE(program.dice.draws, 0);
        QCOMPARE(table.betText(), held);
    }
};

QTEST_MAIN(TableWindowTest)
#include "TableWindowTest.moc"
