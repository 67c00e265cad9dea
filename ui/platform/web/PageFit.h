#pragma once

class QWidget;

// From the first call on, whenever the page changes size (the browser's window resized or
// turned, a phone's keyboard showing or going), every window of the program keeps its place
// from the page's centre, moved as little as it takes to stand whole on the page. Once the page
// has room again, a window moved so goes back to its place: a centred one stands centred again.
// A page smaller than the largest window shown so far (`window` among them) shows the whole
// desktop scaled down as one, as large as that window fits.
void keepWindowsOnPage(QWidget* window);
