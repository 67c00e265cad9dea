#include "ui/platform/FontChoice.h"

// Qt draws the text with its own rasterizer, as on Linux: Windows' own spaces the letters of the
// windows' small font unevenly.
std::vector<char*> toolkitCommandLine(char* programName) {
    static char platformOption[] = "-platform";
    static char platformValue[] = "windows:fontengine=freetype";
    return {programName, platformOption, platformValue, nullptr};
}
