#include "ui/platform/FontChoice.h"

// In the browser Qt always draws text with FreeType, as the Linux and Windows builds have it do.
std::vector<char*> toolkitCommandLine(char* programName) {
    return {programName, nullptr};
}
