#pragma once

#include <QWidget>

class QPushButton;

// One of the program's windows. Made by its WindowSlot (loaded), it stays loaded while hidden
// and is discarded (unloaded) by its close box, which runs no program code. The client size is
// fixed; Esc does nothing.
class ProgramWindow : public QWidget {
    Q_OBJECT

public:
    ProgramWindow(const char* name, const QString& caption, QSize clientSize,
                  Qt::WindowFlags flags);

    // The Load event: runs once, after the window is made and before it first shows.
    virtual void loadEvent();

    // Moves the window so that its centre meets the centre of the screen.
    void centre();

    // Does ahead what its first show would do slowly: polishes and lays out the window and its
    // controls, makes its native window and draws it once off the screen, so that the fonts,
    // glyphs and pictures its first frame needs are at hand. The show then maps it at once.
    void prepareFirstShow();

    // Shows the window application-modal, owned by `owner` if one is given, and returns once
    // it is hidden or unloaded; where the platform lets no further show wait (the browser, over
    // a window already shown so), it returns at once.
    void showModal(const ProgramWindow* owner = nullptr);

signals:
    // The program or the close box hid the window (minimizing does not count).
    void hidden();
    // The close box was used: the window is on its way out and must not be shown again.
    void unloaded();

protected:
    // Enter anywhere in the window presses this button, unless a focused button takes it.
    void setDefaultButton(QPushButton* button);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* m_defaultButton = nullptr;
};
