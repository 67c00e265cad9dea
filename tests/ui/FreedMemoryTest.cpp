// In a program of its own: what earlier tests leave free in the allocator would take in the
// memory weighed here.
#include "ProcessStatus.h"
#include "TableDriver.h"
#include "TestProgram.h"
#include "ui/windows/TableWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

class FreedMemoryTest : public QObject {
    Q_OBJECT

private slots:
    // The memory a long paste took is the system's again once the press has reset the box:
    // the allocator would keep it, and each long paste would leave the program megabytes
    // larger. The first long text leaves the toolkit's caches behind for good, so the second
    // is the one weighed.
    void longPasteLeavesNoMemoryOnceReset() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps freed memory its own way");
#endif
        TestProgram program;
        TableDriver table(program.openTable());
        QGuiApplication::clipboard()->setText(QString(TableWindow::betBoxLength, u'9'));
        const auto pasteAndReset = [&] {
            table.enterBet(QString());
            pressKey(Qt::Key_V, Qt::ControlModifier);
            table.window().repaint();
            table.chooseSide("passbut");
            table.rollDice();
            QCOMPARE(table.betText(), QStringLiteral("0"));
        };
        pasteAndReset();
        const long before = processStatusKilobytes("VmRSS:");
        pasteAndReset();
        QCOMPARE_LT(processStatusKilobytes("VmRSS:") - before, 1024);
    }
};

QTEST_MAIN(FreedMemoryTest)
#include "FreedMemoryTest.moc"
