#include "TestProgram.h"

#include "ui/TableWindow.h"

#include <QGuiApplication>
#include <QTest>

TestProgram::TestProgram(std::chrono::milliseconds timer1Interval)
    : forms(dice, [this] { end(); }, timer1Interval) {}

TableWindow& TestProgram::openTable() {
    TableWindow& table = forms.zarvo1.load();
    table.show();
    if (!QTest::qWaitForWindowActive(&table)) {
        QTest::qFail("the table did not become active", __FILE__, __LINE__);
    }
    return table;
}


bool isShowingActive(const QWidget* window) {
    return window != nullptr && window->isVisible() &&
           QGuiApplication::focusWindow() == window->windowHandle();
}
