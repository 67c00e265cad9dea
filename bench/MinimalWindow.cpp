#include "LayoutArguments.h"

#include <QApplication>
#include <QWidget>

// The second yardstick: an empty window of the table's client size, the one argument
// (WIDTHxHEIGHT). Without text it never starts fontconfig nor looks for the accessibility bridge
// before it maps, so it flatters any program that shows text.
int main(int argc, char* argv[]) {
    const std::optional<QSize> size = argc == 2 ? sizeArgument(argv[1]) : std::nullopt;
    if (!size) {
        return 2;
    }
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(*size);
    window.show();
    return QApplication::exec();
}
