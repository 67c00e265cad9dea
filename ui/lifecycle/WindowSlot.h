#pragma once

#include "ui/lifecycle/ProgramWindow.h"

#include <QPointer>
#include <functional>

// Where one window of the program lives: not loaded, or loaded (hidden or showing).
template <typename Window> class WindowSlot {
public:
    // `make` returns the window in its starting state, its signals already connected.
    explicit WindowSlot(std::function<Window*()> make) : m_make(std::move(make)) {}
    ~WindowSlot() { delete m_window.data(); }

    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;

    // The loaded window, or nullptr.
    Window* window() const { return m_window.data(); }

    // Loads the window unless it is loaded: it is made, then its Load event runs.
    Window& load() {
        if (m_window.isNull()) {
            m_window = m_make();
            QObject::connect(m_window.data(), &ProgramWindow::unloaded, m_window.data(),
                             [this] { m_window.clear(); });
            m_window->loadEvent();
        }
        return *m_window;
    }

    void showModal(const ProgramWindow* owner = nullptr) { load().showModal(owner); }

    // Hides the window if it is loaded; a window not loaded stays so.
    void hide() {
        if (!m_window.isNull()) {
            m_window->hide();
        }
    }

private:
    std::function<Window*()> m_make;
    QPointer<Window> m_window;
};
