#include "ui/platform/AccessiblePlaces.h"

// Qt's UI Automation bridge gives places in Windows' own pixels.
void reportAccessiblePlaces() {}
