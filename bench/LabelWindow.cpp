#include <QApplication>
#include <QLabel>
#include <QWidget>

// The yardstick for the game's start-up and memory: a window of the table's client size with one
// label, so that, like the game, it starts fontconfig, loads a font and asks the session bus for
// the accessibility bridge before it maps.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("One label"));
    window.setFixedSize(307, 276);
    QLabel label(QStringLiteral("Money $"), &window);
    label.move(152, 16);
    window.show();
    return QApplication::exec();
}
