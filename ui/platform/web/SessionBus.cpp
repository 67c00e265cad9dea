#include "ui/platform/SessionBus.h"

// A page has no session bus, and Qt for the browser no accessibility bridge to wait on one.
void avoidSilentSessionBus() {}
