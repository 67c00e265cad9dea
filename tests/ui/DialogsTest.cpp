#include "ModalScript.h"
#include "TestProgram.h"
#include "ui/AboutDialog.h"
#include "ui/Credit.h"
#include "ui/ImageBox.h"
#include "ui/QuitDialog.h"
#include "ui/TableWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextLayout>

namespace {

ProgramWindow* loadedDialog(TestProgram& program, const QString& name) {
    if (name == u"about") {
        return program.windows.about.window();
    }
    return program.windows.quit.window();
}

const char* openerOf(const QString& dialog) {
    return dialog == u"about" ? "aboutcom" : "closecom";
}

// What a dialog must leave untouched on the table.
struct TableSnapshot {
    QString bankroll;
    QString bet;
    bool pass;
    QString info;
    QImage roll1;

    explicit TableSnapshot(const QWidget& table)
        : bankroll(control<QLabel>(table, "moneyvarlbl").text()),
          bet(control<QLineEdit>(table, "bet").text()),
          pass(control<QRadioButton>(table, "passbut").isChecked()),
          info(control<QLabel>(table, "info").text()),
          roll1(control<ImageBox>(table, "roll1").picture().pixmap.toImage()) {}

    bool operator==(const TableSnapshot&) const = default;
};

// A game with its point set: bet 20 on pass, come-out 2 and 2.
void startGame(TestProgram& program, QWidget& table) {
    program.dice.scriptDice({2, 2});
    auto& bet = control<QLineEdit>(table, "bet");
    bet.setFocus();
    bet.selectAll();
    typeText(QStringLiteral("20"));
    click(&control(table, "passbut"));
    click(&control(table, "roolincom"));
}

// The label's lines as Qt wraps its text, without the spaces at either end.
QStringList wrappedLines(const QLabel& label) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        lines << label.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void dialogShowsAgainWhereItWas_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("dismiss");
        QTest::addColumn<QPoint>("centred");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("focusAfterTab");
        // The screen is 800 by 800 pixels.
        QTest::newRow("About, OK") << "about"
                                   << "Command1" << QPoint(248, 278) << "Command1"
                                   << "Command1";
        QTest::newRow("About, close box") << "about"
                                          << "" << QPoint(248, 278) << "Command1"
                                          << "Command1";
        QTest::newRow("Quit, No") << "quit"
                                  << "nocom" << QPoint(298, 350) << "yescom"
                                  << "nocom";
        QTest::newRow("Quit, close box") << "quit"
                                         << "" << QPoint(298, 350) << "yescom"
                                         << "nocom";
    }

    // A dialog dismissed with its button stays loaded and shows again where it was, also after
    // a drag; one closed with its close box is unloaded and shows centred. Either way the table
    // is as it was and the program goes on.
    void dialogShowsAgainWhereItWas() {
        QFETCH(QString, dialog);
        QFETCH(QString, dismiss);
        QFETCH(QPoint, centred);
        QFETCH(QString, focus);
        QFETCH(QString, focusAfterTab);
        TestProgram program;
        TableWindow& table = program.openTable();
        startGame(program, table);
        const TableSnapshot before(table);
        const QPoint dragged(40, 50);

        ModalScript script;
        ProgramWindow* first = nullptr;
        script.step(
            "the dialog shows", [&] { return isShowingActive(loadedDialog(program, dialog)); },
            [&] {
                first = loadedDialog(program, dialog);
                QCOMPARE(first->pos(), centred);
                QCOMPARE(QApplication::focusWidget()->objectName(), focus);
                pressKey(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget()->objectName(), focusAfterTab);
                first->move(dragged);
                if (dismiss.isEmpty()) {
                    useCloseBox(first);
                } else {
                    click(&control(*first, qPrintable(dismiss)));
                }
            });
        click(&control(table, openerOf(dialog)));
        QVERIFY(script.finish());
        QVERIFY(TableSnapshot(table) == before);
        QCOMPARE(loadedDialog(program, dialog) == nullptr, dismiss.isEmpty());

        script.step(
            "the dialog shows again",
            [&] { return isShowingActive(loadedDialog(program, dialog)); },
            [&] {
                ProgramWindow* again = loadedDialog(program, dialog);
                QCOMPARE(again == first, !dismiss.isEmpty());
                QCOMPARE(again->pos(), dismiss.isEmpty() ? centred : dragged);
                useCloseBox(again);
            });
        click(&control(table, openerOf(dialog)));
        QVERIFY(script.finish());
        QCOMPARE(program.end.calls, 0);
    }

    void yesEndsTheProgram_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("click") << 0;
    }

    // The focus is on Yes as soon as the question shows.
    void yesEndsTheProgram() {
        QFETCH(int, key);
        TestProgram program;
        TableWindow& table = program.openTable();
        ModalScript script;
        script.step(
            "Quit shows", [&] { return isShowingActive(program.windows.quit.window()); },
            [&] {
                if (key == 0) {
                    click(&control(*program.windows.quit.window(), "yescom"));
                } else {
                    pressKey(Qt::Key(key));
                }
            });
        click(&control(table, "closecom"));
        QVERIFY(script.finish());
        QCOMPARE(program.end.calls, 1);
    }

    void escapeChangesNothing_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("About") << "about";
        QTest::newRow("Quit") << "quit";
    }

    void escapeChangesNothing() {
        QFETCH(QString, dialog);
        TestProgram program;
        TableWindow& table = program.openTable();
        ModalScript script;
        script.step(
            "the dialog shows", [&] { return isShowingActive(loadedDialog(program, dialog)); },
            [&] {
                pressKey(Qt::Key_Escape);
                QCoreApplication::processEvents();
                QVERIFY(loadedDialog(program, dialog)->isVisible());
                loadedDialog(program, dialog)->hide();
            });
        click(&control(table, openerOf(dialog)));
        QVERIFY(script.finish());
        QCOMPARE(program.end.calls, 0);
    }

    // While a dialog shows, clicks on the table reach nothing.
    void tableTakesNoInputWhileDialogShows_data() { escapeChangesNothing_data(); }

    void tableTakesNoInputWhileDialogShows() {
        QFETCH(QString, dialog);
        TestProgram program;
        TableWindow& table = program.openTable();
        startGame(program, table);
        const int drawsBefore = program.dice.draws;
        ModalScript script;
        script.step(
            "the dialog shows", [&] { return isShowingActive(loadedDialog(program, dialog)); },
            [&] {
                click(&control(table, "roolincom"));
                click(&control(table, "dontbut"));
                QCOMPARE(program.dice.draws, drawsBefore);
                QVERIFY(!control<QRadioButton>(table, "dontbut").isChecked());
                QVERIFY(loadedDialog(program, dialog)->isVisible());
                loadedDialog(program, dialog)->hide();
            });
        click(&control(table, openerOf(dialog)));
        QVERIFY(script.finish());
    }

    void labelsWrapAsWritten_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("the question")
            << "quit"
            << "Label1" << QStringList{"Are you sure you", "want to quit?"};
        QTest::newRow("the credit") << "about"
                                    << "Label2" << QStringList{creditName, creditEmail};
    }

    void labelsWrapAsWritten() {
        QFETCH(QString, dialog);
        QFETCH(QString, label);
        QFETCH(QStringList, lines);
        TestProgram program;
        if (dialog == u"about") {
            program.windows.about.load();
        } else {
            program.windows.quit.load();
        }
        const auto& text = control<QLabel>(*loadedDialog(program, dialog), qPrintable(label));
        QCOMPARE(wrappedLines(text), lines);
        QVERIFY(QFontMetrics(text.font()).lineSpacing() * lines.size() <= text.height());
    }

    // MS Sans Serif, or a regular sans-serif where it is missing, at 13.5 points.
    void questionFont() {
        TestProgram program;
        const QFont font = control<QLabel>(program.windows.quit.load(), "Label1").font();
        QCOMPARE(font.pointSizeF(), 13.5);
        QCOMPARE(QFontInfo(font).weight(), int(QFont::Normal));
        QVERIFY(!QFontInfo(font).italic());
        QVERIFY2(
            QStringList({"MS Sans Serif", "Liberation Sans"}).contains(QFontInfo(font).family()),
            qPrintable(QFontInfo(font).family()));
    }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
