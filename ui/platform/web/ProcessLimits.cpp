#include "ui/platform/ProcessLimits.h"

// A page's memory and files are the browser's to limit, and it says so itself.
QString processLimitShortfall() {
    return {};
}
