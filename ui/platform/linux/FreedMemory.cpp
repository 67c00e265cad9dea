/*
 * Has glibc give unused heap pages back to the kernel, keeping no padding.
 */
#include "ui/platform/FreedMemory.h"

#include <malloc.h>

void returnFreedMemory() {
    malloc_trim(0);
}
