#include "TestProgram.h"

#include "ui/AboutDialog.h"
#include "ui/QuitDialog.h"
#include "ui/SplashWindow.h"
#include "ui/TableWindow.h"

#include <QGuiApplication>
#include <QTest>

TestProgram::TestProgram(std::chrono::milliseconds timer1Interval)
    : windows(
          dice, [this] { end(); }, timer1Interval) {}

TableWindow& TestProgram::openTable() {
    TableWindow& table = windows.zarvo1.load();
    table.show();
    if (!QTest::qWaitForWindowActive(&table)) {
        QTest::qFail("the table did not become active", __FILE__, __LINE__);
    }
    return table;
}

ProgramWindow& TestProgram::load(const QString& name) {
    if (name == u"Title") {
        return windows.Title.load();
    }
    if (name == u"zarvo1") {
        return windows.zarvo1.load();
    }
    if (name == u"about") {
        return windows.about.load();
    }
    return windows.quit.load();
}

bool isShowingActive(const QWidget* window) {
    return window != nullptr && window->isVisible() &&
           QGuiApplication::focusWindow() == window->windowHandle();
}
