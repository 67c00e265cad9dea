#pragma once

#include <QString>
#include <QStringList>

// The platforms the toolkit tries, in its order, as it names them ("xcb", "wayland").
QStringList platformsTried();

// The display the toolkit opens for `platform`, in words for a message that names it.
QString describeDisplay(const QString& platform);

// What the display of one of the toolkit's platforms does with a new client. The toolkit waits
// for a display's first answer without a time limit, and ends the program without a word where
// a Wayland connection breaks at once; asked first, with a deadline, the program can say so.
enum class DisplayAnswer {
    answers, // or a platform this cannot ask: the toolkit opens it
    absent,  // nothing takes the connection: the toolkit goes on to its next platform
    silent,  // takes the connection and says nothing it can read within a few seconds
    hangsUp, // closes the connection before it answers
};

// Asks the display the environment names for `platform`, as the toolkit names it ("xcb",
// "wayland").
DisplayAnswer askDisplay(const QString& platform);
