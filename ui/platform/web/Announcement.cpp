#include "ui/platform/Announcement.h"

// The page's mirror of the windows is where screen readers read the game; it holds no notices.
void announce(QWidget&, const QString&) {}
