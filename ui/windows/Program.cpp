#include "ui/windows/Program.h"

#include "ui/lifecycle/AccessibleRoles.h"
#include "ui/platform/AccessiblePlaces.h"
#include "ui/platform/WindowFont.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/QuitDialog.h"
#include "ui/windows/SplashWindow.h"
#include "ui/windows/TableWindow.h"

#include <QApplication>

namespace {

// Direct, so that a modal show runs inside the handler that asked for it: the splash's tick
// guard then sees the tick as running for as long as the table is open, and the table's Load
// event hides the splash between its own steps.
template <typename Sender, typename Signal, typename Action>
void on(Sender* sender, Signal signal, Action action) {
    QObject::connect(sender, signal, sender, std::move(action), Qt::DirectConnection);
}

} // namespace

Program::Program(RandomSource& random, EndProgram endProgram,
                 std::chrono::milliseconds timer1Interval)
    : Title([this] { return makeTitle(); }), zarvo1([this] { return makeZarvo1(); }),
      about([] { return new AboutDialog(); }), quit([this] { return makeQuit(); }),
      m_random(random), m_endProgram(std::move(endProgram)), m_timer1Interval(timer1Interval) {
    // The hidden splash keeps the program running after the table is closed: no window showing
    // is no reason to quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Once for the whole application, before any window is made: the bet box lays out its text
    // in the application's font before it takes its window's, so a font set only on the
    // windows left the toolkit's default font loaded beside it.
    QApplication::setFont(windowFont(defaultWindowPointSize));
    installAccessibleRoles();
    reportAccessiblePlaces();
}

Program::~Program() = default;

void Program::start() {
    Title.load().show();
}

QSize Program::smallestWindowSize() {
    return QuitDialog::clientSize();
}

// Each window is connected as it is loaded, before its Load event runs; the About dialog
// asks for nothing.

SplashWindow* Program::makeTitle() {
    auto* splash = new SplashWindow(m_timer1Interval);
    on(splash, &SplashWindow::timer1Ticked, [this] { zarvo1.showModal(); });
    return splash;
}

TableWindow* Program::makeZarvo1() {
    auto* table = new TableWindow(m_random);
    on(table, &TableWindow::splashHideRequested, [this] { Title.hide(); });
    // A dialog belongs to the table it shows over, also when it served an earlier table.
    on(table, &TableWindow::aboutRequested, [this, table] { about.showModal(table); });
    on(table, &TableWindow::quitRequested, [this, table] { quit.showModal(table); });
    on(table, &TableWindow::programEndRequested, [this] { m_endProgram(); });
    return table;
}

QuitDialog* Program::makeQuit() {
    auto* dialog = new QuitDialog();
    on(dialog, &QuitDialog::programEndRequested, [this] { m_endProgram(); });
    return dialog;
}
