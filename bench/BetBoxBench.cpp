// Long texts in the bet box of a table on the offscreen platform: the CPU time a key costs in a
// box that holds 1,000, 20,000 and 100,000 characters, and what a paste of 100 MB costs (plain
// digits, and random bytes), in time, in peak memory above what the clipboard itself holds, and in
// CPU while the box then sits with the focus.
#include "BetBoxDriving.h"
#include "ProcessStatus.h"
#include "ui/controls/TextBox.h"
#include "ui/windows/TableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QRandomGenerator>
#include <cstdio>
#include <fstream>

namespace {

constexpr int keysTimed = 2000;
constexpr qsizetype pastedBytes = 100'000'000;

// From here on VmHWM is the peak of what follows.
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A digit and a Backspace in turn at the end of the text, so the box keeps its length, each
// drawn before the next as a player's keys are.
void timeKeys(TableWindow& table, TextBox* bet, qsizetype held) {
    bet->setText(QString(held, u'9'));
    bet->end(false);
    QApplication::processEvents();
    const double before = processSeconds();
    for (int key = 0; key < keysTimed; ++key) {
        if (key % 2 == 0) {
            sendKey(bet, Qt::Key_Backspace);
        } else {
            sendKey(bet, Qt::Key_9, QStringLiteral("9"));
        }
        table.repaint();
    }
    const double perKey = (processSeconds() - before) / keysTimed;
    std::printf("| key typed into %lld characters | %.3f ms CPU |\n", static_cast<long long>(held),
                perKey * 1e3);
}

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(1);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()),
                        static_cast<qsizetype>(bytes.size() / sizeof(quint32)));
    return bytes;
}

// The bytes arrive as another program's text would, undecoded.
void timePaste(TableWindow& table, TextBox* bet, const char* name, const QByteArray& bytes) {
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/plain"), bytes);
    QGuiApplication::clipboard()->setMimeData(mime);
    bet->setText(QString());
    QApplication::processEvents();
    const long before = processStatusKilobytes("VmRSS:");
    resetPeakMemory();

    QElapsedTimer wall;
    wall.start();
    sendKey(bet, Qt::Key_V, QString(), Qt::ControlModifier);
    table.repaint();
    QApplication::processEvents();
    const double pasteMs = static_cast<double>(wall.nsecsElapsed()) / 1e6;
    const long peak = processStatusKilobytes("VmHWM:");
    const double idle = idleCpuPercent();

    std::printf("| paste of 100 MB, %s | %.0f ms, peak +%ld kB, %lld characters kept, then %.1f %% "
                "of a core idle |\n",
                name, pasteMs, peak - before, static_cast<long long>(bet->text().size()), idle);
    QGuiApplication::clipboard()->clear();
    bet->setText(QString());
}

} // namespace

int main(int argc, char** argv) {
    ShownTable shown(argc, argv);
    TableWindow& table = shown.table;
    auto* bet = table.findChild<TextBox*>(QStringLiteral("bet"));
    bet->setFocus();
    QApplication::processEvents();

    std::printf("| bet box | cost |\n|---|---|\n");
    for (const qsizetype held : {1'000, 20'000, TableWindow::betBoxLength}) {
        timeKeys(table, bet, held);
    }
    timePaste(table, bet, "digits", QByteArray(pastedBytes, '9'));
    timePaste(table, bet, "random bytes", randomBytes(pastedBytes));
    return 0;
}
