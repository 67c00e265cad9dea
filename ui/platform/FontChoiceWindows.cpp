#include "ui/platform/FontChoice.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

// Windows' own fonts cannot be relied on to fit the layout: its MS Sans Serif is a bitmap font
// that snaps to a larger size than the layout allows, and a system may lack it altogether. So
// the program carries the typeface it is laid out for and uses it before any other.
void chooseTypeface(QFont& font) {
    static const QStringList shippedFamilies = QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf")));
    font.setFamilies(shippedFamilies);
    // Hinted across as well, the glyphs land unevenly at the windows' small size ("Clos e").
    font.setHintingPreference(QFont::PreferVerticalHinting);
}

// Qt draws the text with its own rasterizer, as on Linux: Windows' own spaces the letters of the
// windows' small font unevenly.
std::vector<char*> toolkitCommandLine(char* programName) {
    static char platformOption[] = "-platform";
    static char platformValue[] = "windows:fontengine=freetype";
    return {programName, platformOption, platformValue, nullptr};
}
