#include "TestProgram.h"

#include "ui/AboutDialog.h"
#include "ui/QuitDialog.h"
#include "ui/SplashWindow.h"
#include "ui/TableWindow.h"

#include <QGuiApplication>
#include <QTest>

TestProgram::TestProgram(std::chrono::milliseconds timer1Interval)
    : forms(
          dice, [this] { end(); }, timer1Interval) {}

TableWindow& TestProgram::openTable() {
    TableWindow& table = forms.zarvo1.load();
    table.show();
    if (!QTest::qWaitForWindowActive(&table)) {
        QTest::qFail("the table did not become active", __FILE__, __LINE__);
    }
    return table;
}

FormWindow& TestProgram::load(const QString& name) {
    if (name == u"Title") {
        return forms.Title.load();
    }
    if (name == u"zarvo1") {
        return forms.zarvo1.load();
    }
    if (name == u"about") {
        return forms.about.load();
    }
    return forms.quit.load();
}

bool isShowingActive(const QWidget* window) {
    return window != nullptr && window->isVisible() &&
           QGuiApplication::focusWindow() == window->windowHandle();
}
