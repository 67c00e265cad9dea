#pragma once

#include "ui/FormWindow.h"

#include <QPointer>
#include <functional>

// Where one window of the program lives: not loaded, or loaded (hidden or showing).
template <typename Window> class FormSlot {
public:
    explicit FormSlot(std::function<Window*()> make) : m_make(std::move(make)) {}
    ~FormSlot() { delete m_window.data(); }

    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    // The loaded window, or nullptr.
    Window* window() const { return m_window.data(); }

    // Loads the window unless it is loaded: it is made in its starting state, then its Load
    // event runs.
    Window& load() {
        if (m_window.isNull()) {
            m_window = m_make();
            QObject::connect(m_window.data(), &FormWindow::unloaded, m_window.data(),
                             [this] { m_window.clear(); });
            m_window->loadEvent();
        }
        return *m_window;
    }

    void showModal() { load().showModal(); }

private:
    std::function<Window*()> m_make;
    QPointer<Window> m_window;
};
