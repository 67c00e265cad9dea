#include "ui/platform/AccessiblePlaces.h"

// The page's mirror of the windows is laid out by the browser, which places it itself.
void reportAccessiblePlaces() {}
