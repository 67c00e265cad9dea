#pragma once

#include <QApplication>
#include <memory>

// Makes the application on the display the environment names. Where Qt cannot open it, Qt
// would abort with advice about reinstalling; where it takes the connection and never answers,
// or the process's limits are too low to start in, Qt would wait for ever. Instead this prints
// one line naming the display or the limit and ends the program with exit status 1. `argc` and
// `argv` must outlive the application.
std::unique_ptr<QApplication> startApplication(int& argc, char* argv[]);

// Ends the program with one line on standard error and exit status 1 where a screen's scale,
// from QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS or the screen's own, is one the windows are not
// drawn whole at (below 1), or where the screen, at the scale it is drawn at, is smaller than
// `smallestWindow`: no window could be used there.
void refuseUnusableScreen(QSize smallestWindow);
