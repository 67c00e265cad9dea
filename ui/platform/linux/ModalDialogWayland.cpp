#include "ui/platform/linux/ModalDialogWayland.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

namespace {

// The two interfaces of mutter's gtk_shell1 protocol at its first version, as far as a client
// that marks a surface modal needs them: their requests and events in the protocol's order.
// (libwayland takes the argument types unqualified.)
const wl_interface* noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

const wl_message gtkSurfaceRequests[] = {
    {"set_dbus_properties", "?s?s?s?s?s?s", noTypes},
    {"set_modal", "", noTypes},
    {"unset_modal", "", noTypes},
    {"present", "u", noTypes},
};
const wl_message gtkSurfaceEvents[] = {{"configure", "a", noTypes}};
const wl_interface gtkSurfaceInterface = {"gtk_surface1",     1, 4,
                                          gtkSurfaceRequests, 1, gtkSurfaceEvents};
constexpr uint32_t setModal = 1;

const wl_interface* getGtkSurfaceTypes[] = {&gtkSurfaceInterface, &wl_surface_interface};
const wl_interface* systemBellTypes[] = {&gtkSurfaceInterface};
const wl_message gtkShellRequests[] = {
    {"get_gtk_surface", "no", getGtkSurfaceTypes},
    {"set_startup_id", "?s", noTypes},
    {"system_bell", "?o", systemBellTypes},
};
const wl_message gtkShellEvents[] = {{"capabilities", "u", noTypes}};
const wl_interface gtkShellInterface = {"gtk_shell1", 1, 3, gtkShellRequests, 1, gtkShellEvents};
constexpr uint32_t getGtkSurface = 0;

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (qstrcmp(interface, gtkShellInterface.name) == 0) {
        *static_cast<wl_proxy**>(data) =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &gtkShellInterface, 1));
    }
}

void withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {announced, withdrawn};

// The compositor's gtk_shell1, bound once; none where it offers none (Weston, KWin). Asked on
// a queue of its own, so that Qt's events wait for Qt.
wl_proxy* gtkShell(wl_display* display) {
    static wl_proxy* shell = [display] {
        wl_proxy* bound = nullptr;
        wl_event_queue* queue = wl_display_create_queue(display);
        auto* asking = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(asking), queue);
        wl_registry* registry = wl_display_get_registry(asking);
        wl_registry_add_listener(registry, &registryListener, &bound);
        wl_display_roundtrip_queue(display, queue);
        wl_registry_destroy(registry);
        wl_proxy_wrapper_destroy(asking);
        if (bound != nullptr) {
            // Its events, which the program has no use for, go to Qt's queue and are dropped.
            wl_proxy_set_queue(bound, nullptr);
        }
        wl_event_queue_destroy(queue);
        return bound;
    }();
    return shell;
}

} // namespace

void markModalDialog(QWindow* window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_proxy*>(native->nativeResourceForWindow("surface", window));
    wl_proxy* shell = display != nullptr ? gtkShell(display) : nullptr;
    if (shell == nullptr || surface == nullptr) {
        return;
    }
    wl_proxy* gtkSurface =
        wl_proxy_marshal_flags(shell, getGtkSurface, &gtkSurfaceInterface, 1, 0, nullptr, surface);
    // The first version has no request to end the object: it is left to the compositor, which
    // keeps the mark while the surface lasts.
    wl_proxy_marshal_flags(gtkSurface, setModal, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
}
