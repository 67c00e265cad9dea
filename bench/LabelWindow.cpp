#include "LayoutArguments.h"
#include "YardstickToolkit.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

// A click on the label clears it, which the browser benchmark times to its repaint as it times
// the game's Roll Dice.
class ClickedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent*) override { clear(); }
};

} // namespace

// The yardstick for the game's start-up and memory: a window of the table's client size with one
// label, so that, like the game, it starts fontconfig, loads a font and asks the session bus for
// the accessibility bridge, and where there is no session bus it refuses to have one started, as
// the game does (YardstickToolkit.h). The label is the table's "Money $", in
// the game's font and at the place and size the game gives it: like the game's controls it is never
// sized to its text, so neither program lays out or loads a font before its map that the other does
// not. The scripts that start it give it its caption, by which they watch for it, and the table's
// size, the label's place and its text, from the layout table (bench/figures.sh):
//   label_window CAPTION WIDTHxHEIGHT WIDTHxHEIGHT+LEFT+TOP TEXT
int main(int argc, char* argv[]) {
    if (argc != 5) {
        return 2;
    }
    const std::optional<QSize> size = sizeArgument(argv[2]);
    const std::optional<QRect> box = boxArgument(argv[3]);
    if (!size || !box) {
        return 2;
    }
    const YardstickToolkit toolkit(argv[0]);
    QWidget window;
    window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    window.setFixedSize(*size);
    ClickedLabel label(QString::fromLocal8Bit(argv[4]), &window);
    label.setGeometry(*box);
    window.show();
    return QApplication::exec();
}
