#pragma once

// From the first call on, whenever the page changes size (the browser's window resized or
// turned, a phone's keyboard showing or going), every window of the program moves with the
// page's centre, and then as little more as it takes to stand whole on the page; one larger
// than the page keeps its caption bar on it.
void keepWindowsOnPage();
