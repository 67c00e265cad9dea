/*
 * Turns X atom names into atoms: the first miss asks the server for every listed name still
 * unknown in one batch, and later lookups are answered from a map that lasts as long as the
 * process.
 */
#include "ui/platform/linux/X11Atoms.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Every name the program asks the X server for, so that one round trip brings them all.
constexpr const char* usedNames[] = {
    "_MOTIF_WM_HINTS",
    "_NET_FRAME_EXTENTS",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_SUPPORTED",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_NAME",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_MENU",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "UTF8_STRING",
};

} // namespace

xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name) {
    // Keyed by name alone, so every call must pass a connection to the same X server.
    static std::unordered_map<std::string, xcb_atom_t> known;
    if (const auto found = known.find(name); found != known.end()) {
        return found->second;
    }
    std::vector<const char*> asked{name};
    for (const char* used : usedNames) {
        // The wanted name is already first, so a first call for "_NET_WM_STATE" asks for 16 names,
        // not 17.
        if (known.count(used) == 0 && std::strcmp(used, name) != 0) {
            asked.push_back(used);
        }
    }
    // Send all requests before reading a reply; waiting inside this loop would cost a round trip
    // per name.
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const char* each : asked) {
        cookies.push_back(
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(each)), each));
    }
    for (std::size_t i = 0; i < asked.size(); ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        // A name the server could not answer is asked again next time.
        if (reply != nullptr) {
            known.emplace(asked[i], reply->atom);
        }
        free(reply);
    }
    const auto found = known.find(name);
    // None means the request failed, since the server creates names it lacks.
    return found != known.end() ? found->second : xcb_atom_t{XCB_ATOM_NONE};
}
