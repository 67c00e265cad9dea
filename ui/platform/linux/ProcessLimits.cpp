#include "ui/platform/ProcessLimits.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/resource.h>

namespace {

// Descriptors free as the program starts: the display, the buses, the toolkit's wake-up pipes and
// the plugins and fonts it opens while the first window is drawn take about a dozen at once.
constexpr rlim_t descriptorsNeeded = 32;

constexpr rlim_t megabyte = 1024 * 1024;

// A limit on the memory the program maps, with what it needs to start: the address space takes
// about 150 MB by the time the table shows, the libraries' and threads' reservations included,
// and the data (the heap and private mappings) about 20 MB. Below either the toolkit cannot make
// its X event thread or its first pictures, and the splash stays half drawn for ever.
struct MemoryLimit {
    int resource;
    char option;
    rlim_t megabytesNeeded;
};
constexpr MemoryLimit memoryLimits[] = {{RLIMIT_AS, 'v', 256}, {RLIMIT_DATA, 'd', 64}};

// How many descriptors below the limit are free, counted up to `wanted`.
rlim_t freeDescriptors(rlim_t limit, rlim_t wanted) {
    rlim_t free = 0;
    for (rlim_t fd = 0; fd < limit && free < wanted; ++fd) {
        if (::fcntl(int(fd), F_GETFD) < 0) {
            ++free;
        }
    }
    return free;
}

// Raises the soft limit by up to `more`, as far as the hard limit lets it.
void raise(int resource, rlimit& limit, rlim_t more) {
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= limit.rlim_max) {
        return;
    }
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max == RLIM_INFINITY
                          ? limit.rlim_cur + more
                          : std::min(limit.rlim_max, limit.rlim_cur + more);
    if (::setrlimit(resource, &raised) == 0) {
        limit = raised;
    }
}

QString descriptorShortfall() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
        return {};
    }
    rlim_t free = freeDescriptors(files.rlim_cur, descriptorsNeeded);
    if (free < descriptorsNeeded) {
        raise(RLIMIT_NOFILE, files, descriptorsNeeded - free);
        free = freeDescriptors(files.rlim_cur, descriptorsNeeded);
    }
    if (free >= descriptorsNeeded) {
        return {};
    }
    return QString::asprintf(
        "Zarvo cannot start: it needs %llu free file descriptors, and the limit (ulimit -n %llu) "
        "leaves %llu",
        static_cast<unsigned long long>(descriptorsNeeded),
        static_cast<unsigned long long>(files.rlim_cur), static_cast<unsigned long long>(free));
}

QString memoryShortfall(const MemoryLimit& limit) {
    rlimit memory{};
    if (::getrlimit(limit.resource, &memory) != 0 || memory.rlim_cur == RLIM_INFINITY) {
        return {};
    }
    const rlim_t needed = limit.megabytesNeeded * megabyte;
    if (memory.rlim_cur < needed) {
        raise(limit.resource, memory, needed - memory.rlim_cur);
    }
    if (memory.rlim_cur >= needed) {
        return {};
    }
    return QString::asprintf("Zarvo cannot start: it needs %llu MB of memory, and the limit "
                             "(ulimit -%c %llu) allows %llu MB",
                             static_cast<unsigned long long>(limit.megabytesNeeded), limit.option,
                             static_cast<unsigned long long>(memory.rlim_cur / 1024),
                             static_cast<unsigned long long>(memory.rlim_cur / megabyte));
}

} // namespace

QString processLimitShortfall() {
    QString shortfall = descriptorShortfall();
    for (const MemoryLimit& limit : memoryLimits) {
        if (shortfall.isEmpty()) {
            shortfall = memoryShortfall(limit);
        }
    }
    return shortfall;
}
