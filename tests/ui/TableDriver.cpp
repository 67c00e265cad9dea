#include "TableDriver.h"

#include "TestProgram.h"
#include "dice/DieFace.h"
#include "ui/controls/ImageBox.h"
#include "ui/controls/TextBox.h"

#include <QLabel>
#include <QRadioButton>

const TableView freshTable{QStringLiteral("100"), QString(), QStringLiteral("0"), false, false,
                           {0, 0, 0, 0}};

char* toString(const TableView& view) {
    QStringList dice;
    for (const int value : view.dice) {
        dice << QString::number(value);
    }
    const QString shown =
        QStringLiteral("bankroll '%1', message '%2', bet '%3', pass %4, don't pass %5, dice %6")
            .arg(view.bankroll, view.message, view.bet)
            .arg(view.pass)
            .arg(view.dontPass)
            .arg(dice.join(u' '));
    return qstrdup(qPrintable(shown));
}

TableDriver::TableDriver(QWidget& table) : m_table(table) {}

void TableDriver::enterBet(const QString& keys) {
    click(&control<TextBox>(m_table, "bet"));
    pressKey(Qt::Key_A, Qt::ControlModifier);
    for (const QChar key : keys) {
        if (key == u'\b') {
            pressKey(Qt::Key_Backspace);
        } else {
            typeText(key);
        }
    }
}

void TableDriver::chooseSide(const char* side) {
    click(&control<QRadioButton>(m_table, side));
}

void TableDriver::rollDice() {
    click(&control(m_table, "roolincom"));
}

void TableDriver::playBet(const QString& bet, const char* side) {
    enterBet(bet);
    chooseSide(side);
    rollDice();
}

QString TableDriver::message() const {
    return control<QLabel>(m_table, "info").text();
}

QString TableDriver::bankroll() const {
    return control<QLabel>(m_table, "moneyvarlbl").text();
}

QString TableDriver::betText() const {
    return control<TextBox>(m_table, "bet").text();
}

bool TableDriver::isSelected(const char* side) const {
    return control<QRadioButton>(m_table, side).isChecked();
}

TableView TableDriver::view() const {
    return {bankroll(),
            message(),
            betText(),
            isSelected("passbut"),
            isSelected("dontbut"),
            {dieShown("roll1"), dieShown("roll2"), dieShown("target1"), dieShown("target2")}};
}

QImage TableDriver::picture(const char* box) const {
    return control<ImageBox>(m_table, box).picture().image;
}

int TableDriver::dieShown(const char* box) const {
    const QImage shown = picture(box);
    if (shown.isNull()) {
        return 0;
    }
    // The large places are roll1 and roll2; a place must show its own size of face whole.
    const bool large = QByteArray(box).startsWith("roll");
    for (const DieFace face : allDieFaces) {
        if (isLargeDieFace(face) == large &&
            picture(std::string(dieFaceName(face)).c_str()) == shown) {
            return dieFaceValue(face);
        }
    }
    return -1;
}
