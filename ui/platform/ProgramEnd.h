#pragma once

// Ends the program at once with exit status 0: no destructor, window or pending event runs.
[[noreturn]] void endProgramNow();
