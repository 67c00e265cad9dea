/*
 * Asks Qt's accessibility interface of each window and control for its role, name and description,
 * and compares them with rows of expected values. The first tests load a window and read it
 * untouched. The later ones play a bet with scripted dice and read the names again, to show that
 * they follow what the table displays. All lookups go through accessible(), which takes a window
 * and an object name.
 */
#include "TableDriver.h"
#include "TestProgram.h"
#include "logic/Messages.h"
#include "ui/windows/TableWindow.h"

#include <QAccessible>
#include <QTest>

// What assistive technology learns of the windows: every control's role and name, and the
// bankroll, the message and the dice in words as they change.

namespace {

// The window itself for an empty control name.
QAccessibleInterface* accessible(QWidget& window, const QString& name) {
    QWidget* widget = name.isEmpty() ? &window : &control(window, qPrintable(name));
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    // Callers use the result without checking it, so a missing interface ends the whole run here
    // instead of failing one row.
    if (interface == nullptr) {
        qFatal("%s has no accessible interface", qPrintable(name));
    }
    return interface;
}

// Looks the interface up again on each call, so the name is the one that holds now and not one
// kept from before a roll.
QString nameOf(QWidget& window, const char* control) {
    return accessible(window, QString::fromLatin1(control))->text(QAccessible::Name);
}

// roll1, roll2, target1, target2
QStringList diceNames(QWidget& table) {
    // The large dice come first, then the small ones; the expected lists in the tests rely on this
    // order.
    return {nameOf(table, "roll1"), nameOf(table, "roll2"), nameOf(table, "target1"),
            nameOf(table, "target2")};
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void windowsAreNamedByTheirTitles_data() {
        QTest::addColumn<QString>("window");
        // Roles are kept as int in the test data, so the tests cast the interface's role to int
        // before comparing.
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
        // The empty name picks the window itself instead of one of its controls.
        QAccessibleInterface* interface = accessible(loaded, QString());
        QCOMPARE(int(interface->role()), role);
        // The expected name is read from the loaded window, so a changed title needs no change
        // here; the description has to be empty.
        QCOMPARE(interface->text(QAccessible::Name), loaded.windowTitle());
        QCOMPARE(interface->text(QAccessible::Description), QString());
    }

    void controls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Tags each row with window and control, such as "zarvo1 bet". A row that gives no
        // description demands an empty one, since the test compares it either way.
        const auto row = [](const char* window, const char* control, QAccessible::Role role,
                            const QString& name, const QString& description = {}) {
            QTest::addRow("%s %s", window, control)
                << window << control << int(role) << name << description;
        };
        // Names are compared exactly, so the leading spaces of a caption count.
        row("zarvo1", "openrolllbl", QAccessible::StaticText, "  Opening Roll");
        row("zarvo1", "moneylbl", QAccessible::StaticText, "Money $");
        // The name is the figure shown, which alone would not tell what it stands for; the
        // description does that.
        row("zarvo1", "moneyvarlbl", QAccessible::StaticText, "100", "bankroll");
        row("zarvo1", "target1", QAccessible::Graphic, "no die", "opening roll, first die");
        row("zarvo1", "target2", QAccessible::Graphic, "no die", "opening roll, second die");
        row("zarvo1", "betlbl", QAccessible::StaticText, " Enter Bet");
        // The box has no caption of its own, and its expected name lacks the leading space that
        // the label's has.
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
        // No message shows before a roll, so the name is empty and only the description identifies
        // the label.
        row("zarvo1", "info", QAccessible::StaticText, "", "message");
        row("Title", "Image3", QAccessible::Graphic, "Zarvo");
        row("Title", "Image1", QAccessible::Graphic, "five");
        row("Title", "Image2", QAccessible::Graphic, "two");
        row("Title", "Label3", QAccessible::StaticText, "  by");
        // Object names repeat between windows: Image1 is "five" in Title and "Zarvo" here, so a
        // row needs its window to be unambiguous.
        row("about", "Image1", QAccessible::Graphic, "Zarvo");
        row("about", "Image2", QAccessible::Graphic, "three");
        row("about", "Image3", QAccessible::Graphic, "four");
        row("about", "Frame1", QAccessible::Grouping, "by");
        row("about", "Command1", QAccessible::Button, "OK");
        // The run of spaces inside the question is part of the expected name.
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
        // The window is only loaded and nothing is played, which is why the rows expect a bankroll
        // of 100 and dice without a face.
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
        // 5 and 3 make 8, which neither wins nor loses a come-out, so it becomes the point and the
        // game goes on.
        program.dice.scriptDice({5, 3});
        table.playBet(QStringLiteral("10"), "passbut");
        QCOMPARE(diceNames(table.window()), QStringList({"five", "three", "five", "three"}));

        // 6 and 4 make 10, neither the point 8 nor a losing 7. The small dice must still read five
        // and three, the come-out they keep.
        program.dice.scriptDice({6, 4});
        table.rollDice();
        QCOMPARE(diceNames(table.window()), QStringList({"six", "four", "five", "three"}));
    }

    void changedCaptionsAreRead_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("nameAfter");
        // The opening 100 plus an even-money win of 10.
        QTest::newRow("bankroll") << "moneyvarlbl"
                                  << "110";
        QTest::newRow("message") << "info" << message::won;
        // This row and the next take one large and one small die, one from each position, so a
        // mix-up of 3 and 4 would show.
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
        // 3 and 4 make 7, which wins at once for a bet on pass.
        program.dice.scriptDice({3, 4});
        table.playBet(QStringLiteral("10"), "passbut");
        QCOMPARE(nameOf(table.window(), qPrintable(control)), nameAfter);
    }
};

// Supplies a main with a QApplication, which the widgets need before any of them is made.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
