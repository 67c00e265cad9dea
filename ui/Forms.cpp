#include "ui/Forms.h"

#include "ui/AboutDialog.h"
#include "ui/AccessibleRoles.h"
#include "ui/QuitDialog.h"
#include "ui/SplashWindow.h"
#include "ui/TableWindow.h"

#include <QGuiApplication>

Forms::Forms(RandomSource& random, EndProgram endProgram, std::chrono::milliseconds timer1Interval)
    : Title([this] { return new SplashWindow(*this); }),
      zarvo1([this] { return new TableWindow(*this); }), about([] { return new AboutDialog(); }),
      quit([this] { return new QuitDialog(*this); }), m_random(random),
      m_endProgram(std::move(endProgram)), m_timer1Interval(timer1Interval) {
    // The hidden splash keeps the program running after the table is closed: no window showing
    // is no reason to quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installAccessibleRoles();
}

Forms::~Forms() = default;

void Forms::start() {
    Title.load().show();
}

void Forms::endProgram() {
    m_endProgram();
}
