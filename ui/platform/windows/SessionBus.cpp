#include "ui/platform/SessionBus.h"

// Windows has no session bus: its accessibility goes through UI Automation.
void avoidSilentSessionBus() {}
