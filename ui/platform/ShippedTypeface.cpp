#include "ui/platform/FontChoice.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

// Where the system's own fonts cannot be relied on to fit the layout (Windows' MS Sans Serif is a
// bitmap font that snaps to a larger size than the layout allows, and a system may lack it
// altogether; a browser offers the program no fonts at all), the program carries the typeface it
// is laid out for and uses it before any other.
void chooseTypeface(QFont& font) {
    static const QStringList shippedFamilies = QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf")));
    font.setFamilies(shippedFamilies);
    // Hinted across as well, the glyphs land unevenly at the windows' small size ("Clos e").
    font.setHintingPreference(QFont::PreferVerticalHinting);
}
