#pragma once

#include <QString>
#include <Qt>

class QWidget;

// Input as the player gives it: through the window system, so a window blocked by a modal one
// gets nothing, and keys go to the window that has the keyboard focus.
void click(QWidget* control);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeText(const QString& text);

// The close box of a window's frame.
void useCloseBox(QWidget* window);

// The close box of `window`, then a click on `control` of another window, both waiting for the
// program at once, as a quick player's on a busy machine: the program handles them in one go.
void useCloseBoxThenClick(QWidget* window, QWidget* control);

// What the end of the program leaves in a test: every timer stopped and every window hidden,
// so the modal loops return.
void stopAllWindows();

// Counts the calls of the end of the program and then stops all windows.
struct ProgramEndRecorder {
    int calls = 0;
    void operator()() {
        ++calls;
        stopAllWindows();
    }
};
