#pragma once

#include "ui/platform/FontChoice.h"
#include "ui/platform/SessionBus.h"
#include "ui/platform/WindowFont.h"

#include <QApplication>
#include <vector>

// The toolkit started for a yardstick window as the game starts it: the session bus met with the
// game's own code (SessionBus.h), the platform's text drawing (FontChoice.h) and the game's
// font (WindowFont.h).
class YardstickToolkit {
public:
    explicit YardstickToolkit(char* program)
        : m_argv((avoidSilentSessionBus(), toolkitCommandLine(program))),
          m_argc(static_cast<int>(m_argv.size()) - 1), m_application(m_argc, m_argv.data()) {
        QApplication::setFont(windowFont(defaultWindowPointSize));
    }

private:
    std::vector<char*> m_argv;
    int m_argc;
    QApplication m_application;
};
