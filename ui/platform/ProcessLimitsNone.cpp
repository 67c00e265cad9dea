#include "ui/platform/ProcessLimits.h"

// Windows and the browser set the program no limits of this kind.
QString processLimitShortfall() {
    return {};
}
