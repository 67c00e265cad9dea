#include "LayoutArguments.h"
#include "YardstickToolkit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cstring>

// The yardstick for the table's memory: a window of the table's client size with Qt's own
// widgets of the table's kinds at its controls' places and with their texts, started as the
// one-label window starts (LabelWindow.cpp), with no pictures: what the toolkit itself costs for
// such a window. The scripts give it its caption and size, and for each control but the
// pictures its kind, place and text, from the layout table (bench/figures.sh):
//   widgets_window CAPTION WIDTHxHEIGHT [KIND WIDTHxHEIGHT+LEFT+TOP TEXT]...
namespace {

QWidget* makeControl(const char* kind, const QString& text, QWidget* window) {
    if (std::strcmp(kind, "label") == 0) {
        return new QLabel(text, window);
    }
    if (std::strcmp(kind, "textbox") == 0) {
        return new QLineEdit(text, window);
    }
    if (std::strcmp(kind, "frame") == 0) {
        return new QGroupBox(text, window);
    }
    if (std::strcmp(kind, "option") == 0) {
        return new QRadioButton(window);
    }
    if (std::strcmp(kind, "button") == 0) {
        return new QPushButton(text, window);
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || (argc - 3) % 3 != 0) {
        return 2;
    }
    const std::optional<QSize> size = sizeArgument(argv[2]);
    if (!size) {
        return 2;
    }
    const YardstickToolkit toolkit(argv[0]);
    QWidget window;
    window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    window.setFixedSize(*size);
    for (int i = 3; i < argc; i += 3) {
        const std::optional<QRect> box = boxArgument(argv[i + 1]);
        QWidget* control = makeControl(argv[i], QString::fromLocal8Bit(argv[i + 2]), &window);
        if (!box || control == nullptr) {
            return 2;
        }
        control->setGeometry(*box);
    }
    window.show();
    // On an X server without a window manager nothing else gives it the keyboard, which the
    // keys typed into it need.
    window.activateWindow();
    return QApplication::exec();
}
