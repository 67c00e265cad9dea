#include <QApplication>
#include <QWidget>

// The second yardstick: an empty window of the table's client size. Without text it never starts
// fontconfig nor looks for the accessibility bridge before it maps, so it flatters any program
// that shows text.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(307, 276);
    window.show();
    return QApplication::exec();
}
