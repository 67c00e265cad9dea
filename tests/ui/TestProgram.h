#pragma once

#include "ScriptedRandomSource.h"
#include "UiDriver.h"
#include "ui/windows/Program.h"

#include <QWidget>
#include <chrono>

class TableWindow;

// The program's windows with scripted dice and an end of the program that only records.
class TestProgram {
public:
    explicit TestProgram(
        std::chrono::milliseconds timer1Interval = std::chrono::milliseconds(2000));

    // The table loaded and shown without a tick of the splash, for tests of the table alone.
    TableWindow& openTable();

    // The window the program knows by this name (Title, zarvo1, about or quit), loaded.
    ProgramWindow& load(const QString& name);
    // The same window if it is loaded, or nullptr.
    ProgramWindow* window(const QString& name) const;

    ScriptedRandomSource dice;
    ProgramEndRecorder end;
    Program windows;
};

// The control the program knows by this name; a missing one ends the test run.
template <typename Control = QWidget> Control& control(const QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("%s has no control %s of the expected kind", qPrintable(window.objectName()), name);
    }
    return *found;
}

// The window shows and has the keyboard, so the player's keys reach it.
bool isShowingActive(const QWidget* window);

bool anyWindowShows();

// Tables loaded now, whether showing or not: more than one would mean a tick opened a second.
int loadedTables();
