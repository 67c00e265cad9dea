#pragma once

class QFont;

// Which typeface the windows' font asks for, and how its glyphs are fitted to the pixels, on
// the platform the program is built for.
void chooseTypeface(QFont& font);
