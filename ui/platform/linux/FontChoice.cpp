#include "ui/platform/FontChoice.h"

#include <QFont>
#include <QStringList>

// MS Sans Serif where it exists, else Liberation Sans, which the Debian package depends on
// (fonts-liberation).
void chooseTypeface(QFont& font) {
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
}

std::vector<char*> toolkitCommandLine(char* programName) {
    return {programName, nullptr};
}
