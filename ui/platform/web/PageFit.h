#pragma once

// From the first call on, whenever the page changes size (the browser's window resized or
// turned, a phone's keyboard showing or going), every window of the program keeps its place
// from the page's centre, moved as little as it takes to stand whole on the page; one larger
// than the page keeps its caption bar on it. Once the page has room again, a window moved so
// goes back to its place: a centred one stands centred again.
void keepWindowsOnPage();
