#pragma once

#include <vector>

class QFont;

// Which typeface the windows' font asks for, and how its glyphs are fitted to the pixels, on
// the platform the program is built for.
void chooseTypeface(QFont& font);

// The command line the toolkit is started with: the program's name, and whatever option the
// platform's text drawing needs; ends with a null pointer, as argv does.
std::vector<char*> toolkitCommandLine(char* programName);
