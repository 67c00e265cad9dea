#include "TestProgram.h"

#include "ui/windows/AboutDialog.h"
#include "ui/windows/QuitDialog.h"
#include "ui/windows/SplashWindow.h"
#include "ui/windows/TableWindow.h"

#include <QApplication>
#include <QTest>

TestProgram::TestProgram(std::chrono::milliseconds timer1Interval)
    : windows(
          dice, [this] { end(); }, timer1Interval) {}

TableWindow& TestProgram::openTable() {
    TableWindow& table = windows.zarvo1.load();
    table.show();
    // An X server without a window manager gives no window the keyboard by itself.
    if (QTest::qWaitForWindowExposed(&table)) {
        table.activateWindow();
    }
    if (!QTest::qWaitForWindowActive(&table)) {
        QTest::qFail("the table did not become active", __FILE__, __LINE__);
    }
    return table;
}

namespace {

// Applies `use` to the slot of the window the program knows by this name.
template <typename Windows, typename Use>
ProgramWindow* withSlot(Windows& windows, const QString& name, Use use) {
    if (name == u"Title") {
        return use(windows.Title);
    }
    if (name == u"zarvo1") {
        return use(windows.zarvo1);
    }
    if (name == u"about") {
        return use(windows.about);
    }
    if (name == u"quit") {
        return use(windows.quit);
    }
    qFatal("the program has no window %s", qPrintable(name));
}

} // namespace

ProgramWindow& TestProgram::load(const QString& name) {
    return *withSlot(windows, name, [](auto& slot) -> ProgramWindow* { return &slot.load(); });
}

ProgramWindow* TestProgram::window(const QString& name) const {
    return withSlot(windows, name, [](auto& slot) -> ProgramWindow* { return slot.window(); });
}

bool isShowingActive(const QWidget* window) {
    return window != nullptr && window->isVisible() &&
           QGuiApplication::focusWindow() == window->windowHandle();
}

bool anyWindowShows() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
}

int loadedTables() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](QWidget* window) {
        return qobject_cast<TableWindow*>(window) != nullptr;
    }));
}
