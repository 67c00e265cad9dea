/*
 * Loads the program's windows through TestProgram and compares what QAccessible reports for their
 * widgets with the expected roles, names and descriptions. Most tests are driven by tables: a
 * _data slot adds rows, QFETCH reads them back by column name, and each row builds its own
 * TestProgram. The tests that play put dice values into the script first, then let TableDriver bet
 * and roll, and ask for the names afterwards. Every query goes through accessible(), so a widget
 * without an interface stops the run.
 */
#include "TableDriver.h"
#include "TestProgram.h"
#include "logic/Messages.h"
#include "ui/windows/TableWindow.h"

#include <QAccessible>
#include <QTest>

// What assistive technology learns of the windows: every control's role and name, the
// bankroll, the message and the dice in words as they change, and each press's news.

namespace {

// The window itself for an empty control name.
QAccessibleInterface* accessible(QWidget& window, const QString& name) {
    // control() is asked only for a non-empty name. The bytes behind qPrintable last until the end
    // of this statement, so the pointer must not be kept.
    QWidget* widget = name.isEmpty() ? &window : &control(window, qPrintable(name));
    // The interface belongs to Qt's accessibility cache; callers must not delete it.
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    // The callers use the result unchecked, so a missing interface aborts the whole executable
    // here instead of failing one row. For the window itself the name printed is empty.
    if (interface == nullptr) {
        qFatal("%s has no accessible interface", qPrintable(name));
    }
    return interface;
}

// Asks the interface anew on each call, so the answer is the name at that moment. Inside this body
// the parameter hides the control() function; the lookup by name happens in accessible().
QString nameOf(QWidget& window, const char* control) {
    return accessible(window, QString::fromLatin1(control))->text(QAccessible::Name);
}

// roll1, roll2, target1, target2
QStringList diceNames(QWidget& table) {
    // The order matters, since callers compare the list position by position: the large pair
    // first, then the small pair.
    return {nameOf(table, "roll1"), nameOf(table, "roll2"), nameOf(table, "target1"),
            nameOf(table, "target2")};
}

// What the window's notification for a screen reader says, if it has one.
QStringList notice(QWidget& window) {
    // The empty name selects the window, whose direct children are searched; a notification deeper
    // in the tree would not be found.
    QAccessibleInterface* interface = accessible(window, QString());
    for (int index = 0; index < interface->childCount(); ++index) {
        if (interface->child(index)->role() == QAccessible::Notification) {
            // The first notification ends the search. It is returned as a list of one, so that
            // appending it adds exactly one entry.
            return {interface->child(index)->text(QAccessible::Name)};
        }
    }
    // An empty list, not an empty string: appended to the collected news it adds no entry, which
    // is how a silent press is told from one that announces an empty text.
    return {};
}

} // namespace

// QTest runs each private slot as a test, once for each row of the slot with the same name plus
// _data, so the two names must be changed together.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void windowsAreNamedByTheirTitles_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        QTest::newRow("table") << "zarvo1" << int(QAccessible::Window);
        QTest::newRow("splash") << "Title" << int(QAccessible::Dialog);
        QTest::newRow("About") << "about" << int(QAccessible::Dialog);
        QTest::newRow("Quit") << "quit" << int(QAccessible::Dialog);
    }

    void windowsAreNamedByTheirTitles() {
        QFETCH(QString, window);
        QFETCH(int, role);
        TestProgram program;
        ProgramWindow& loaded = program.load(window);
        QAccessibleInterface* interface = accessible(loaded, QString());
        QCOMPARE(int(interface->role()), role);
        // Compared with the window's own title and not with a literal, so a changed title passes
        // as long as assistive technology hears the same one.
        QCOMPARE(interface->text(QAccessible::Name), loaded.windowTitle());
        QCOMPARE(interface->text(QAccessible::Description), QString());
    }

    void controls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // The window is part of the row's tag because control names repeat: Image1 is in both
        // Title and about. A tag reads, for example, "about Image1". The description is empty
        // unless given.
        const auto row = [](const char* window, const char* control, QAccessible::Role role,
                            const QString& name, const QString& description = {}) {
            QTest::addRow("%s %s", window, control)
                << window << control << int(role) << name << description;
        };
        // Names are compared exactly, leading spaces included.
        row("zarvo1", "openrolllbl", QAccessible::StaticText, "  Opening Roll");
        row("zarvo1", "moneylbl", QAccessible::StaticText, "Money $");
        // The name is the bare amount, so the description has to say what the number is. A new
        // table starts with 100, the sum from which the amounts in the later tests follow.
        row("zarvo1", "moneyvarlbl", QAccessible::StaticText, "100", "bankroll");
        // Before the first roll the dice have no value to read, and the description tells the four
        // apart.
        row("zarvo1", "target1", QAccessible::Graphic, "no die", "opening roll, first die");
        row("zarvo1", "target2", QAccessible::Graphic, "no die", "opening roll, second die");
        row("zarvo1", "betlbl", QAccessible::StaticText, " Enter Bet");
        // The field's own name has no leading space, unlike the caption of its label in the row
        // above.
        row("zarvo1", "bet", QAccessible::EditableText, "Enter Bet");
        row("zarvo1", "passfram", QAccessible::Grouping, "Pass or Don't Pass");
        row("zarvo1", "passbut", QAccessible::RadioButton, "Pass");
        row("zarvo1", "PassLbl", QAccessible::StaticText, "Pass");
        row("zarvo1", "dontbut", QAccessible::RadioButton, "Don't Pass");
        row("zarvo1", "dontpasslbl", QAccessible::StaticText, "Don't Pass");
        row("zarvo1", "aboutcom", QAccessible::Button, "About");
        row("zarvo1", "closecom", QAccessible::Button, "Close");
        row("zarvo1", "yourrolllbl", QAccessible::StaticText, "You Rolled");
        row("zarvo1", "roll1", QAccessible::Graphic, "no die", "you rolled, first die");
        row("zarvo1", "roll2", QAccessible::Graphic, "no die", "you rolled, second die");
        row("zarvo1", "roolincom", QAccessible::Button, "Roll Dice");
        // Empty until there is a message; the description still identifies the control.
        row("zarvo1", "info", QAccessible::StaticText, "", "message");
        row("Title", "Image3", QAccessible::Graphic, "Zarvo");
        row("Title", "Image1", QAccessible::Graphic, "five");
        row("Title", "Image2", QAccessible::Graphic, "two");
        row("Title", "Label3", QAccessible::StaticText, "  by");
        row("about", "Image1", QAccessible::Graphic, "Zarvo");
        row("about", "Image2", QAccessible::Graphic, "three");
        row("about", "Image3", QAccessible::Graphic, "four");
        row("about", "Frame1", QAccessible::Grouping, "by");
        row("about", "Command1", QAccessible::Button, "OK");
        row("quit", "Label1", QAccessible::StaticText, "  Are you sure you          want to quit?");
        row("quit", "yescom", QAccessible::Button, "Yes");
        row("quit", "nocom", QAccessible::Button, "No");
    }

    void controls() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        TestProgram program;
        ProgramWindow& loaded = program.load(window);
        QAccessibleInterface* interface = accessible(loaded, control);
        QCOMPARE(int(interface->role()), role);
        QCOMPARE(interface->text(QAccessible::Name), name);
        QCOMPARE(interface->text(QAccessible::Description), description);
    }

    // The large and the small dice of a come-out 5 and 3, then only the large ones of a point
    // roll of 6 and 4.
    void diceReadAsTheirValues() {
        TestProgram program;
        TableDriver table(program.openTable());
        program.dice.scriptDice({5, 3});
        table.playBet(QStringLiteral("10"), "passbut");
        QCOMPARE(diceNames(table.window()), QStringList({"five", "three", "five", "three"}));

        // 6 and 4 make 10, neither the point 8 nor a seven, so the game goes on and the small dice
        // keep the 5 and 3 of the come-out.
        program.dice.scriptDice({6, 4});
        table.rollDice();
        QCOMPARE(diceNames(table.window()), QStringList({"six", "four", "five", "three"}));
    }

    void changedCaptionsAreRead_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("nameAfter");
        // 3 and 4 make 7, which wins the bet of 10 on pass: 100 + 10 = 110.
        QTest::newRow("bankroll") << "moneyvarlbl"
                                  << "110";
        QTest::newRow("message") << "info" << message::won;
        QTest::newRow("first large die") << "roll1"
                                         << "three";
        QTest::newRow("second small die") << "target2"
                                          << "four";
    }

    // A winning come-out 3 and 4: the controls it changed read as they now show.
    void changedCaptionsAreRead() {
        QFETCH(QString, control);
        QFETCH(QString, nameAfter);
        TestProgram program;
        TableDriver table(program.openTable());
        program.dice.scriptDice({3, 4});
        table.playBet(QStringLiteral("10"), "passbut");
        QCOMPARE(nameOf(table.window(), qPrintable(control)), nameAfter);
    }

    void eachPressTellsItsNews_data() {
        QTest::addColumn<QString>("bet");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QStringList>("news");
        // The news of a come-out of 5 and 3, which sets the point 8; shared by the rows that go on
        // from there.
        const QString point = QStringLiteral("You Rolled five and three.");
        // An empty side leaves both radio buttons alone, and no dice are scripted because the
        // press is refused.
        QTest::newRow("no side") << "10"
                                 << "" << QList<int>{} << QStringList();
        QTest::newRow("no bet") << "0"
                                << "passbut" << QList<int>{} << QStringList();
        // One more than the bankroll of 100: refused like the two rows above, but with a message,
        // which is then the whole news.
        QTest::newRow("above the bankroll")
            << "101"
            << "passbut" << QList<int>{} << QStringList{message::notEnoughMoney};
        QTest::newRow("come-out win")
            << "10"
            << "passbut" << QList<int>{3, 4}
            << QStringList{"You Rolled three and four. You Win!!! Money $ 110."};
        QTest::newRow("come-out loss")
            << "10"
            << "passbut" << QList<int>{1, 1}
            << QStringList{"You Rolled one and one. You Lose :-(. Money $ 90."};
        // Two sixes on don't pass leave the bankroll as it is, so the news names no amount.
        QTest::newRow("standoff") << "10"
                                  << "dontbut" << QList<int>{6, 6}
                                  << QStringList{"You Rolled six and six. Standoff."};
        QTest::newRow("point set") << "10"
                                   << "passbut" << QList<int>{5, 3} << QStringList{point};
        // 6 and 3 make 9, neither the point 8 nor a seven, so the second press tells the dice
        // alone.
        QTest::newRow("point roll") << "10"
                                    << "passbut" << QList<int>{5, 3, 6, 3}
                                    << QStringList{point, "You Rolled six and three."};
        QTest::newRow("point made")
            << "10"
            << "passbut" << QList<int>{5, 3, 6, 2}
            << QStringList{point, "You Rolled six and two. You Win!!! Money $ 110."};
        // 4 and 3 make 7 after the point was set, which loses the bet: 100 - 10 = 90.
        QTest::newRow("seven-out")
            << "10"
            << "passbut" << QList<int>{5, 3, 4, 3}
            << QStringList{point, "You Rolled four and three. You Lose :-(. Money $ 90."};
    }

    // Wherever the focus is, each press of Roll Dice tells a screen reader in one notification
    // what it changed: the dice, the message and the bankroll; a press refused without a
    // message tells nothing. The news of each press in turn.
    void eachPressTellsItsNews() {
        QFETCH(QString, bet);
        QFETCH(QString, side);
        QFETCH(QList<int>, dice);
        QFETCH(QStringList, news);
        TestProgram program;
        TableDriver table(program.openTable());
        table.enterBet(bet);
        if (!side.isEmpty()) {
            table.chooseSide(qPrintable(side));
        }
        // The whole game's dice are scripted before the first press, in the order in which the
        // presses draw them.
        for (const int value : dice) {
            program.dice.scriptDice({value});
        }
        QStringList told;
        // Two dice make one press, so four values give two presses. An empty list still gives one,
        // the press expected to be refused.
        for (qsizetype roll = 0; roll < std::max<qsizetype>(dice.size() / 2, 1); ++roll) {
            table.rollDice();
            // Read straight after each press, before the next one can replace the news. Appending
            // a list adds its entries, so a press without news adds nothing.
            told << notice(table.window());
        }
        QCOMPARE(told, news);
    }
};

// Supplies a main() with a QApplication, which widgets need. The .moc include has to follow
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
