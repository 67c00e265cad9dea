#include "ui/platform/FontChoice.h"
#include "ui/platform/WindowFont.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <vector>

// The yardstick for the game's start-up and memory: a window of the table's client size with one
// label, so that, like the game, it starts fontconfig, loads a font and asks the session bus for
// the accessibility bridge. The label is the table's "Money $", in the game's font and at the
// place and size the game gives it: like the game's controls it is never sized to its text, so
// neither program lays out or loads a font before its map that the other does not. Its caption
// is the one argument, which the scripts that watch for it give (bench/figures.sh).
int main(int argc, char* argv[]) {
    if (argc != 2) {
        return 2;
    }
    // Started as the game starts the toolkit, with the platform's text drawing (FontChoice.h).
    std::vector<char*> toolkitArgv = toolkitCommandLine(argv[0]);
    int toolkitArgc = static_cast<int>(toolkitArgv.size()) - 1;
    QApplication application(toolkitArgc, toolkitArgv.data());
    QApplication::setFont(windowFont(defaultWindowPointSize));
    QWidget window;
    window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    window.setFixedSize(307, 276);
    QLabel label(QStringLiteral("Money $"), &window);
    label.setGeometry(152, 16, 41, 17);
    window.show();
    return QApplication::exec();
}
