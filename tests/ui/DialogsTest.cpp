/*
 * Opens the About and Quit dialogs from the table and checks their position, focus, ways of being
 * dismissed and label text. What must happen while a dialog shows is handed to a ModalScript as
 * steps, each a condition to wait for and an action to take, before the click on the dialog's
 * opener; script.finish() is checked after that click. The actions also take the dialog away
 * again, by a button, the close box or hide(). The label tests load a dialog without a script and
 * compare Qt's line breaking with the pixels the label draws.
 */
#include "ModalScript.h"
#include "ScreenPixels.h"
#include "TableDriver.h"
#include "TestProgram.h"
#include "ui/windows/Credit.h"
#include "ui/windows/QuitDialog.h"
#include "ui/windows/TableWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTextLayout>

namespace {

// Any name but "about" gives the table's Close button, so a further dialog would need a case of
// its own here.
const char* openerOf(const QString& dialog) {
    return dialog == u"about" ? "aboutcom" : "closecom";
}

// A game with its point set: bet 20 on pass, come-out 2 and 2.
void startGame(TestProgram& program, TableDriver& table) {
    // Scripted before playBet, which rolls at once. 2 and 2 make 4, a point, so the game stays
    // open.
    program.dice.scriptDice({2, 2});
    table.playBet(QStringLiteral("20"), "passbut");
}

// The label's lines as Qt wraps its text, without the spaces at either end.
QStringList wrappedLines(const QLabel& label) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    // Breaks only between words, so a word is never split over two lines.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // createLine returns an invalid line once all the text is laid out, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what breaks the line, so it must come before the line's start and
        // length are read.
        line.setLineWidth(label.contentsRect().width());
        // Trimming drops the spaces that pad the text: "  Are you sure you          want to quit?"
        // gives "Are you sure you" and "want to quit?".
        lines << label.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// The lines of text the label shows, each as the box of its ink: rows holding ink, parted by
// rows of the background alone.
QList<QRect> shownLines(QLabel& label) {
    // Converted to RGB32 so that pixels compare directly with an opaque background colour.
    const QImage shot = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = label.palette().color(label.backgroundRole()).rgb();
    QList<QRect> lines;
    for (int y = 0; y < shot.height(); ++y) {
        // One pixel row at a time, so the box is at most one pixel high and spans the row's ink
        // from left to right.
        const QRect ink = inkBox(shot, QRect(0, y, shot.width(), 1), background);
        if (ink.isEmpty()) {
            continue;
        }
        // QRect::bottom() is the last row inside the box, so equality with y - 1 means no gap.
        // With ink in rows 4 to 6 and in row 9, rows 5 and 6 join the first box, while row 9
        // starts a second.
        if (!lines.isEmpty() && lines.last().bottom() == y - 1) {
            // Uniting widens the box to the farthest ink on either side, so its width ends up as
            // that of the whole line.
            lines.last() |= ink;
        } else {
            lines.append(ink);
        }
    }
    return lines;
}

// How wide the ink of this text is, drawn alone on one line in this font.
int inkWidth(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    // Leaves a margin of one font height on each side for ink that overhangs the advance. For an
    // advance of 90 and a height of 20 the canvas is 130 by 40.
    QImage canvas(metrics.horizontalAdvance(text) + 2 * metrics.height(), 2 * metrics.height(),
                  QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        // The block ends the painter before the canvas is read.
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The y given to drawText is the baseline, so one font height stays free above it for
        // ascenders and one below for descenders.
        painter.drawText(metrics.height(), metrics.height(), text);
    }
    return inkBox(canvas, canvas.rect(), qRgb(255, 255, 255)).width();
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void dialogShowsAgainWhereItWas_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("dismiss");
        // The position of a centred dialog is half of what the screen leaves over: 248, 278 fits a
        // frame of about 304 by 244 pixels, and 298, 350 one of about 204 by 100.
        QTest::addColumn<QPoint>("centred");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("focusAfterTab");
        // The screen is 800 by 800 pixels.
        QTest::newRow("About, OK") << "about"
                                   << "Command1" << QPoint(248, 278) << "Command1"
                                   << "Command1";
        // An empty dismiss stands for the close box. About's focus stays on Command1 after Tab.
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
        TableDriver table(program.openTable());
        startGame(program, table);
        // Taken with a bet placed and a point set, so that a dialog disturbing the game would show
        // in the comparison.
        const TableView before = table.view();
        const QPoint dragged(40, 50);

        ModalScript script;
        // Outlives both steps: the first sets it, the second compares it with the dialog then
        // loaded.
        ProgramWindow* first = nullptr;
        script.step(
            "the dialog shows", [&] { return isShowingActive(program.window(dialog)); },
            [&] {
                first = program.window(dialog);
                QCOMPARE(first->pos(), centred);
                QCOMPARE(QApplication::focusWidget()->objectName(), focus);
                pressKey(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget()->objectName(), focusAfterTab);
                // Moved before it is dismissed, so that a remembered position differs from the
                // centred one when the dialog shows again.
                first->move(dragged);
                if (dismiss.isEmpty()) {
                    useCloseBox(first);
                } else {
                    click(&control(*first, qPrintable(dismiss)));
                }
            });
        click(&control(table.window(), openerOf(dialog)));
        QVERIFY(script.finish());
        QCOMPARE(table.view(), before);
        // window() gives null for a dialog that is not loaded: expected after the close box, not
        // after a button.
        QCOMPARE(program.window(dialog) == nullptr, dismiss.isEmpty());

        script.step(
            "the dialog shows again", [&] { return isShowingActive(program.window(dialog)); },
            [&] {
                ProgramWindow* again = program.window(dialog);
                QCOMPARE(again == first, !dismiss.isEmpty());
                // A dialog that stayed loaded is at 40, 50; a newly loaded one is back at the
                // centre.
                QCOMPARE(again->pos(), dismiss.isEmpty() ? centred : dragged);
                useCloseBox(again);
            });
        click(&control(table.window(), openerOf(dialog)));
        QVERIFY(script.finish());
        // Neither No nor the close box ends the program.
        QCOMPARE(program.end.calls, 0);
    }

    void closedDialogOpenedAtOnceShowsFresh_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QPoint>("centred");
        QTest::newRow("About") << "about" << QPoint(248, 278);
        QTest::newRow("Quit") << "quit" << QPoint(298, 350);
    }

    // The close box unloads the dialog at once: a click on its opener that the program handles
    // right after it shows a new dialog, centred, not the one on its way out.
    void closedDialogOpenedAtOnceShowsFresh() {
        QFETCH(QString, dialog);
        QFETCH(QPoint, centred);
        TestProgram program;
        TableWindow& table = program.openTable();
        ModalScript script;
        // A QPointer turns null when the dialog is destroyed, so it cannot be left holding the
        // address of a deleted window.
        QPointer<ProgramWindow> first;
        script.step(
            "the dialog shows", [&] { return isShowingActive(program.window(dialog)); },
            [&] {
                first = program.window(dialog);
                first->move(40, 50);
                // The close and the click on the opener are issued together, leaving no step
                // between them in which the old dialog could be cleared away unnoticed.
                useCloseBoxThenClick(first, &control(table, openerOf(dialog)));
            });
        script.step(
            "a new dialog shows",
            [&] {
                // Being shown is not enough, as the old dialog would satisfy that too; the window
                // must also be another one. When both pointers are null the comparison already
                // gives false.
                const ProgramWindow* shown = program.window(dialog);
                return shown != first && isShowingActive(shown);
            },
            [&] {
                QCOMPARE(program.window(dialog)->pos(), centred);
                stopAllWindows();
            });
        click(&control(table, openerOf(dialog)));
        QVERIFY(script.finish());
    }

    void yesEndsTheProgram_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
        // 0 is no key here but stands for a mouse click on Yes.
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
                    // Sent without choosing a control first, so these rows pass only if Yes
                    // already has the focus.
                    pressKey(Qt::Key(key));
                }
            });
        click(&control(table, "closecom"));
        QVERIFY(script.finish());
        // Exactly one call, so ending the program twice would fail as well.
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
            "the dialog shows", [&] { return isShowingActive(program.window(dialog)); },
            [&] {
                pressKey(Qt::Key_Escape);
                // Handles events still pending, so that a dialog closing with a delay would be
                // caught by the check that follows.
                QCoreApplication::processEvents();
                QVERIFY(program.window(dialog)->isVisible());
                // Escape has left the dialog open, so the step has to take it away itself.
                program.window(dialog)->hide();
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
        TableDriver table(program.openTable());
        startGame(program, table);
        // Counted after the come-out, which has already drawn its dice.
        const int drawsBefore = program.dice.draws;
        ModalScript script;
        script.step(
            "the dialog shows", [&] { return isShowingActive(program.window(dialog)); },
            [&] {
                // With the point set, a press that reached the table would draw dice and change
                // the count.
                table.rollDice();
                table.chooseSide("dontbut");
                QCOMPARE(program.dice.draws, drawsBefore);
                // The bet was placed on pass, so a click that got through would show as a changed
                // selection.
                QVERIFY(!table.isSelected("dontbut"));
                QVERIFY(program.window(dialog)->isVisible());
                program.window(dialog)->hide();
            });
        click(&control(table.window(), openerOf(dialog)));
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
        auto& text = control<QLabel>(program.load(dialog), qPrintable(label));
        QCOMPARE(wrappedLines(text), lines);
        // All lines must fit the label's height: two lines at a spacing of 20 pixels need at least
        // 40.
        QVERIFY(QFontMetrics(text.font()).lineSpacing() * lines.size() <= text.height());

        // As the label shows them: one above the other, each as wide as its words drawn alone,
        // so none is cut off by the label's edge.
        const QList<QRect> shown = shownLines(text);
        // A different count ends the test here, which keeps shown[i] within range below.
        QCOMPARE(shown.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(std::abs(shown[i].width() - inkWidth(lines[i], text.font())) <= 1,
                     qPrintable(QStringLiteral("%1 shows %2 pixels wide, alone %3")
                                    .arg(lines[i])
                                    .arg(shown[i].width())
                                    .arg(inkWidth(lines[i], text.font()))));
        }
    }

    // MS Sans Serif, or a regular sans-serif where it is missing, at 13.5 points.
    void questionFont() {
        TestProgram program;
        const QFont font = control<QLabel>(program.windows.quit.load(), "Label1").font();
        // Read as a real number, since pointSize() returns an integer and would lose the half
        // point.
        QCOMPARE(font.pointSizeF(), 13.5);
        // QFontInfo describes the font actually found on the system, while QFont holds only what
        // was asked for.
        QCOMPARE(QFontInfo(font).weight(), int(QFont::Normal));
        QVERIFY(!QFontInfo(font).italic());
        QVERIFY2(
            QStringList({"MS Sans Serif", "Liberation Sans"}).contains(QFontInfo(font).family()),
            qPrintable(QFontInfo(font).family()));
    }
};

// A QApplication is needed here, as the tests show windows and send them keys and clicks.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
