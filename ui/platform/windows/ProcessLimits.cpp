#include "ui/platform/ProcessLimits.h"

// Windows sets the program no limits of this kind.
QString processLimitShortfall() {
    return {};
}
