#pragma once

#include <QString>

// The author credit of the splash window and the About dialog.
inline const QString creditName = QStringLiteral("Ivo Marlen");
inline const QString creditEmail = QStringLiteral("ivo@example.org");
