#pragma once

// Marks the program as running from its folder for as long as it runs. The Windows installer and
// uninstaller look for the mark of each folder they change and ask for the game to be closed
// before they replace or remove its files: Windows refuses to, and Wine would remove them from
// under the running game. `appId` names the mark, as the installer knows the program.
void markProgramRunning(const char* appId);
