#include "ui/platform/FreedMemory.h"

// A page's memory only grows: what the program frees stays its own for its next requests.
void returnFreedMemory() {}
