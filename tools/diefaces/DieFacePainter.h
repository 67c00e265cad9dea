#pragma once

#include "IndexedImage.h"

// Paints the face of a die value (1 to 6): 66 pixels square when large, 33 when small.
// Index 0 is black, index 1 white.
IndexedImage paintDieFace(int value, bool large);
