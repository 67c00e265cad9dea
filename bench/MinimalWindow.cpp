#include <QApplication>
#include <QWidget>

// The yardstick for the game's start-up and memory: an empty window of the table's client size.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(307, 276);
    window.show();
    return QApplication::exec();
}
