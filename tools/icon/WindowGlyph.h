#pragma once

#include "IcoFile.h"

// The program icon's picture: a white window with a black frame and a title bar carrying a
// close box, transparent around it. Sixteen colours give a navy title bar and a silver close
// box; two colours make the title bar black and the close box white.
IconImage paintWindowGlyph(int size, int bitsPerPixel);
