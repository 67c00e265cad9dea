#pragma once

// Keeps the libraries the program loads to the system's own: a library of the same name put
// beside the program (a copy run from the Downloads folder) is never taken instead. Called
// first in main, before anything loads a library at its first use.
void loadLibrariesFromSystemOnly();
