#include "ui/app/ProgramEnd.h"

#include <cstdio>
#include <emscripten.h>
#include <emscripten/html5.h>

// A page cannot end; the program's runtime can. The browser's events are let go, and the forced
// exit stops the runtime, so that every later timer or callback is ignored, and unwinds to the
// browser at once, running nothing after it here. The page's onExit then says the game has ended.
void endProgramNow() {
    std::fflush(nullptr);
    emscripten_html5_remove_all_event_listeners();
    emscripten_force_exit(0);
    __builtin_unreachable();
}
