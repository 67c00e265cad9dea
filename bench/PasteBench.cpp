// Pastes of growing size into the bet box of a table on the offscreen platform: what each costs
// while it sits in the box (CPU over two idle seconds, resident memory), how long a Roll Dice
// press then takes to be answered and drawn, and the memory and idle CPU once the press has
// reset the box.
#include "BetBoxDriving.h"
#include "ProcessStatus.h"
#include "ui/controls/TextBox.h"
#include "ui/windows/TableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

namespace {

void measure(TableWindow& table, qsizetype pastedBytes) {
    auto* bet = table.findChild<TextBox*>(QStringLiteral("bet"));
    auto* roll = table.findChild<QPushButton*>(QStringLiteral("roolincom"));
    table.findChild<QRadioButton*>(QStringLiteral("passbut"))->click();
    const double idleBefore = idleCpuPercent();
    const long before = processStatusKilobytes("VmRSS:");

    QGuiApplication::clipboard()->setText(QString(pastedBytes, u'9'));
    bet->setFocus();
    bet->selectAll();
    sendKey(bet, Qt::Key_V, QString(), Qt::ControlModifier);
    // The text stays with the application it was copied from.
    QGuiApplication::clipboard()->clear();
    const double idleHolding = idleCpuPercent();
    const long holding = processStatusKilobytes("VmRSS:");

    QElapsedTimer press;
    press.start();
    roll->click();
    table.repaint();
    const double pressMs = static_cast<double>(press.nsecsElapsed()) / 1e6;
    const double idleAfter = idleCpuPercent();
    const long after = processStatusKilobytes("VmRSS:");

    std::printf(
        "| %lld | %.1f %% | %.1f %% | %.2f ms | %.1f %% | %ld → %ld → %ld kB (%+.1f %%) |\n",
        static_cast<long long>(pastedBytes), idleBefore, idleHolding, pressMs, idleAfter, before,
        holding, after, 100.0 * static_cast<double>(after - before) / static_cast<double>(before));
}

} // namespace

int main(int argc, char** argv) {
    ShownTable shown(argc, argv);
    TableWindow& table = shown.table;
    QApplication::processEvents();

    std::printf(
        "| pasted bytes | idle CPU before | idle CPU holding it | press answered and drawn | "
        "idle CPU after | resident memory before → holding → after |\n"
        "|---|---|---|---|---|---|\n");
    for (const qsizetype bytes : {10, 100'000, 1'000'000, 10'000'000}) {
        measure(table, bytes);
    }
    return 0;
}
