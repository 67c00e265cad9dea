#pragma once

#include <xcb/xcb.h>

// The atom named `name` on the X server of `connection`. The server is asked once a run: the
// first name asked brings in every name the program uses, in one round trip.
xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name);
