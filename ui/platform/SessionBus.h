#pragma once

// The toolkit's accessibility bridge connects to the session bus the first time a window is
// named, and waits for it without a time limit. Called before the application is made, this
// gives up a bus that does not answer as a D-Bus bus within a second (a stale address, a stopped
// daemon, a socket that is no bus's), saying so in one line, and where there is no bus it keeps one
// from being started for the program. Either way accessibility is then off.
void avoidSilentSessionBus();
