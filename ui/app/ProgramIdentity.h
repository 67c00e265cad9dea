#pragma once

// Names the running program to Qt: its name, its version, and the desktop entry that
// window systems match its windows with.
void setProgramIdentity();
