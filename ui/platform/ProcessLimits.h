#pragma once

#include <QString>

// Where the process may not open enough files at once, or not map enough memory, for the program
// to start (`ulimit -n`, `-v`, `-d`), the toolkit hangs with its first window half drawn, or
// aborts, or says the display could not be opened. This raises a limit the system lets it raise,
// and otherwise says in one line which limit is too low; an empty text where none is.
QString processLimitShortfall();
