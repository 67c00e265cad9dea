#include "ui/TableWindow.h"

#include "TestProgram.h"
#include "ui/ImageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace {

// Replaces the bet box's text key by key, as the player does.
void enterBet(QWidget& table, const QString& keys) {
    auto& bet = control<QLineEdit>(table, "bet");
    bet.setFocus();
    bet.selectAll();
    pressKey(Qt::Key_Backspace);
    for (const QChar key : keys) {
        if (key == u'\b') {
            pressKey(Qt::Key_Backspace);
        } else {
            typeText(key);
        }
    }
}

bool isSelected(QWidget& table, const char* side) {
    return control<QRadioButton>(table, side).isChecked();
}

QImage pictureOf(QWidget& table, const char* box) {
    return control<ImageBox>(table, box).picture().pixmap.toImage();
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
        TableWindow& table = program.openTable();

        QCOMPARE(program.dice.reseeds, 1);
        QCOMPARE(table.pos(), QPoint(245, 260));
        QCOMPARE(table.windowTitle(), QStringLiteral("Zarvo v. 1.0"));
        QVERIFY(!table.windowIcon().isNull());
        QCOMPARE(control<QLabel>(table, "moneyvarlbl").text(), QStringLiteral("100"));
        QCOMPARE(control<QLineEdit>(table, "bet").text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), &control(table, "bet"));
        QVERIFY(!isSelected(table, "passbut"));
        QVERIFY(!isSelected(table, "dontbut"));
        for (const char* box : {"roll1", "roll2", "target1", "target2"}) {
            QVERIFY2(pictureOf(table, box).isNull(), box);
        }
        QCOMPARE(control<QLabel>(table, "info").text(), QString());

        click(&control(table, "roolincom"));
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
        TableWindow& table = program.openTable();
        program.dice.scriptDice({2, 3});
        enterBet(table, QStringLiteral("10"));
        click(&control(table, "passbut"));

        control(table, qPrintable(focus)).setFocus();
        pressKey(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        QCOMPARE(program.dice.draws, 2);
        QVERIFY(!pictureOf(table, "roll1").isNull());
        QVERIFY(!pictureOf(table, "target1").isNull());
    }

    // Tab runs through the controls that take the focus, in order, and back to the bet. The two
    // side buttons are one stop, Qt's rule for a group of option buttons: the selected one, or
    // the first.
    void tabVisitsOnlyTheControlsThatTakeFocus() {
        TestProgram program;
        TableWindow& table = program.openTable();
        QStringList visited;
        for (int press = 0; press < 5; ++press) {
            pressKey(Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"passbut", "roolincom", "aboutcom", "closecom", "bet"}));
        pressKey(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), &control(table, "closecom"));

        click(&control(table, "dontbut"));
        control(table, "bet").setFocus();
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &control(table, "dontbut"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &control(table, "roolincom"));
    }

    void keyboardAlonePlaysAGame_data() {
        QTest::addColumn<QList<int>>("sideKeys");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("bankroll");
        QTest::newRow("Space selects pass") << QList<int>{Qt::Key_Space} << "You Win!!!"
                                            << "110";
        QTest::newRow("Down, then Space selects don't pass")
            << QList<int>{Qt::Key_Down, Qt::Key_Space} << "You Lose :-("
            << "90";
        QTest::newRow("Space, then Down moves to don't pass")
            << QList<int>{Qt::Key_Space, Qt::Key_Down} << "You Lose :-("
            << "90";
        QTest::newRow("Down, Space, Up moves back to pass")
            << QList<int>{Qt::Key_Down, Qt::Key_Space, Qt::Key_Up} << "You Win!!!"
            << "110";
    }

    // From the fresh table, keys only: the bet typed over the "0", Tab to the sides, a side
    // chosen (Space selects the focused button; the arrows move the selection once there is
    // one, Qt's rule), Enter rolls a come-out 3 and 4 that settles the game.
    void keyboardAlonePlaysAGame() {
        QFETCH(QList<int>, sideKeys);
        QFETCH(QString, message);
        QFETCH(QString, bankroll);
        TestProgram program;
        TableWindow& table = program.openTable();
        program.dice.scriptDice({3, 4});
        pressKey(Qt::Key_Backspace);
        typeText(QStringLiteral("10"));
        pressKey(Qt::Key_Tab);
        for (const int key : sideKeys) {
            pressKey(Qt::Key(key));
        }
        pressKey(Qt::Key_Return);

        QCOMPARE(program.dice.draws, 2);
        QCOMPARE(control<QLabel>(table, "info").text(), message);
        QCOMPARE(control<QLabel>(table, "moneyvarlbl").text(), bankroll);
    }

    void sideLabelsSelectNothing_data() {
        QTest::addColumn<QString>("label");
        QTest::newRow("Pass") << "PassLbl";
        QTest::newRow("Don't Pass") << "dontpasslbl";
    }

    void sideLabelsSelectNothing() {
        QFETCH(QString, label);
        TestProgram program;
        TableWindow& table = program.openTable();
        click(&control<QLabel>(table, qPrintable(label)));
        QVERIFY(!isSelected(table, "passbut"));
        QVERIFY(!isSelected(table, "dontbut"));
    }

    void sideButtonsExcludeEachOther() {
        TestProgram program;
        TableWindow& table = program.openTable();
        click(&control(table, "passbut"));
        QVERIFY(isSelected(table, "passbut"));
        click(&control(table, "dontbut"));
        QVERIFY(isSelected(table, "dontbut"));
        QVERIFY(!isSelected(table, "passbut"));
        click(&control(table, "passbut"));
        QVERIFY(isSelected(table, "passbut"));
        QVERIFY(!isSelected(table, "dontbut"));
    }

    void settlementClearsBothSides_data() {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("otherSide");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("bankroll");
        QTest::newRow("pass wins on 7") << "passbut"
                                        << "dontbut" << QList{3, 4} << "You Win!!!"
                                        << "110";
        QTest::newRow("pass loses on 2") << "passbut"
                                         << "dontbut" << QList{1, 1} << "You Lose :-("
                                         << "90";
        QTest::newRow("don't pass wins on 3") << "dontbut"
                                              << "passbut" << QList{1, 2} << "You Win!!!"
                                              << "110";
        QTest::newRow("don't pass stands off on 12") << "dontbut"
                                                     << "passbut" << QList{6, 6} << "Standoff"
                                                     << "100";
    }

    // A settled game leaves both sides really unselected, and they still exclude each other.
    void settlementClearsBothSides() {
        QFETCH(QString, side);
        QFETCH(QString, otherSide);
        QFETCH(QList<int>, dice);
        QFETCH(QString, message);
        QFETCH(QString, bankroll);
        TestProgram program;
        TableWindow& table = program.openTable();
        program.dice.scriptDice({dice[0], dice[1]});
        enterBet(table, QStringLiteral("10"));
        click(&control(table, qPrintable(side)));
        click(&control(table, "roolincom"));

        QCOMPARE(control<QLabel>(table, "info").text(), message);
        QCOMPARE(control<QLabel>(table, "moneyvarlbl").text(), bankroll);
        QCOMPARE(control<QLineEdit>(table, "bet").text(), QStringLiteral("0"));
        QVERIFY(!isSelected(table, "passbut"));
        QVERIFY(!isSelected(table, "dontbut"));

        click(&control(table, qPrintable(otherSide)));
        click(&control(table, qPrintable(side)));
        QVERIFY(isSelected(table, qPrintable(side)));
        QVERIFY(!isSelected(table, qPrintable(otherSide)));
    }

    void betTypedKeyByKey_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("betAfter");
        QTest::addColumn<bool>("rolled");
        QTest::newRow("150") << "150"
                             << "Not Enough Money!"
                             << "0" << false;
        QTest::newRow("150, then back to 15") << "150\b"
                                              << "Not Enough Money!"
                                              << "0" << false;
        QTest::newRow("101") << "101"
                             << "Not Enough Money!"
                             << "0" << false;
        QTest::newRow("100") << "100"
                             << ""
                             << "100" << true;
        QTest::newRow("15") << "15"
                            << ""
                            << "15" << true;
    }

    // Every keystroke runs the bet check, and a mark once set stays until the next press.
    void betTypedKeyByKey() {
        QFETCH(QString, keys);
        QFETCH(QString, message);
        QFETCH(QString, betAfter);
        QFETCH(bool, rolled);
        TestProgram program;
        TableWindow& table = program.openTable();
        program.dice.scriptDice({2, 2});
        click(&control(table, "passbut"));
        enterBet(table, keys);
        pressKey(Qt::Key_Return);

        QCOMPARE(control<QLabel>(table, "info").text(), message);
        QCOMPARE(control<QLineEdit>(table, "bet").text(), betAfter);
        QCOMPARE(program.dice.draws, rolled ? 2 : 0);
        QVERIFY(isSelected(table, "passbut"));
    }

    // The display pictures show the stored faces whole, the large one in the 65-pixel box of
    // roll1 too; point rolls change only the large pictures.
    void diceShowTheStoredFacesWhole() {
        TestProgram program;
        TableWindow& table = program.openTable();
        program.dice.scriptDice({6, 4, 2, 3});
        enterBet(table, QStringLiteral("10"));
        click(&control(table, "passbut"));
        click(&control(table, "roolincom"));

        QCOMPARE(pictureOf(table, "roll1"), pictureOf(table, "bigsix"));
        QCOMPARE(pictureOf(table, "roll2"), pictureOf(table, "bigfour"));
        QCOMPARE(pictureOf(table, "target1"), pictureOf(table, "sixdie"));
        QCOMPARE(pictureOf(table, "target2"), pictureOf(table, "fourdie"));
        QCOMPARE(control(table, "roll1").size(), QSize(66, 66));
        QCOMPARE(control(table, "target1").size(), QSize(33, 33));

        click(&control(table, "roolincom"));
        QCOMPARE(pictureOf(table, "roll1"), pictureOf(table, "bigtwo"));
        QCOMPARE(pictureOf(table, "roll2"), pictureOf(table, "bigthree"));
        QCOMPARE(pictureOf(table, "target1"), pictureOf(table, "sixdie"));
        QCOMPARE(pictureOf(table, "target2"), pictureOf(table, "fourdie"));
        for (const char* store : {"bigone", "bigsix", "onedie", "sixdie", "moneytxt"}) {
            QVERIFY2(!control(table, store).isVisible(), store);
        }
        QVERIFY(!control(table, "moneytxt").isEnabled());
    }

    void escapeChangesNothing() {
        TestProgram program;
        TableWindow& table = program.openTable();
        enterBet(table, QStringLiteral("20"));
        click(&control(table, "passbut"));
        control(table, "bet").setFocus();
        pressKey(Qt::Key_Escape);

        QVERIFY(table.isVisible());
        QCOMPARE(control<QLineEdit>(table, "bet").text(), QStringLiteral("20"));
        QVERIFY(isSelected(table, "passbut"));
        QCOMPARE(program.dice.draws, 0);
    }

    void windowCannotBeResizedOrMaximized() {
        TestProgram program;
        TableWindow& table = program.openTable();
        QCOMPARE(table.minimumSize(), QSize(307, 276));
        QCOMPARE(table.maximumSize(), QSize(307, 276));
        QVERIFY(table.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!table.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }

    void lossToExactlyZeroEndsProgram_data() {
        QTest::addColumn<QString>("bet");
        QTest::addColumn<int>("ends");
        QTest::newRow("to 0") << "100" << 1;
        QTest::newRow("to below 0") << "100.4" << 0;
    }

    void lossToExactlyZeroEndsProgram() {
        QFETCH(QString, bet);
        QFETCH(int, ends);
        TestProgram program;
        TableWindow& table = program.openTable();
        program.dice.scriptDice({1, 1});
        enterBet(table, bet);
        click(&control(table, "passbut"));
        click(&control(table, "roolincom"));
        QCOMPARE(program.end.calls, ends);
    }

    // The bet box has no length limit: a pasted text far beyond the toolkit's 32767 characters
    // lands whole and is read as the huge bet it is.
    void longPasteLandsWhole() {
        TestProgram program;
        TableWindow& table = program.openTable();
        const QString pasted(100000, u'9');
        QGuiApplication::clipboard()->setText(pasted);
        auto& bet = control<QLineEdit>(table, "bet");
        bet.setFocus();
        bet.selectAll();
        pressKey(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(bet.text().size(), pasted.size());

        click(&control(table, "passbut"));
        click(&control(table, "roolincom"));
        QCOMPARE(control<QLabel>(table, "info").text(), QStringLiteral("Not Enough Money!"));
        QCOMPARE(program.dice.draws, 0);
    }
};

QTEST_MAIN(TableWindowTest)
#include "TableWindowTest.moc"
