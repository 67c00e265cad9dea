#include "ui/platform/ProgramEnd.h"

#include <cstdio>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>
#include <utility>

namespace {

// Qt for the browser in Chromium also listens for the clipboard's events on the whole document,
// outside the HTML5 event API; left there, a copy from the page that says the game has ended
// would put the ended program's clipboard on the player's instead of what they selected.
void releaseClipboardListeners() {
    using emscripten::val;
    const val document = val::global("document");
    const std::pair<const char*, const char*> listeners[] = {{"cut", "qtClipboardCutTo"},
                                                             {"copy", "qtClipboardCopyTo"},
                                                             {"paste", "qtClipboardPasteTo"}};
    for (const auto& [event, handler] : listeners) {
        document.call<void>("removeEventListener", val(event), val::module_property(handler),
                            val(true));
    }
}

} // namespace

// A page cannot end; the program's runtime can. The browser's events are let go, and the forced
// exit stops the runtime, so that every later timer or callback is ignored, and unwinds to the
// browser at once, running nothing after it here. The page's onExit then says the game has ended.
void endProgramNow() {
    std::fflush(nullptr);
    emscripten_html5_remove_all_event_listeners();
    releaseClipboardListeners();
    emscripten_force_exit(0);
    __builtin_unreachable();
}
