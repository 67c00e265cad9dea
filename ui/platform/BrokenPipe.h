#pragma once

// Standard error (or output) may be a pipe whose reader has gone, as when the game is started
// from a pipeline that has ended. A line written there is lost, and that is all: without this,
// the first warning would end the program.
void ignoreBrokenPipe();
