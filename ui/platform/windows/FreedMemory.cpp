/*
 * Gives the C runtime heap's unused memory back to Windows.
 */
#include "ui/platform/FreedMemory.h"

#include <malloc.h>

void returnFreedMemory() {
    _heapmin();
}
