#pragma once

#include <QFont>

// The windows' font, in the typeface chooseTypeface() picks for the platform: in practice
// Liberation Sans, which runs wider than MS Sans Serif, so the windows use it a half point
// smaller than MS Sans Serif's 8 points, which keeps every caption inside the width it was laid
// out for.
QFont windowFont(double pointSize);

inline constexpr double defaultWindowPointSize = 7.5;
