#pragma once

// Hands memory the program has freed back to the system. The allocator keeps what a big text
// (a paste of megabytes into the bet box) used for its next requests, so the program would stay
// tens of megabytes larger long after the text has gone.
void returnFreedMemory();
