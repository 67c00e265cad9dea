#include "ui/platform/Announcement.h"

// Qt 6.4's UI Automation bridge raises no notification for a screen reader to speak.
void announce(QWidget&, const QString&) {}
