#pragma once

#include "XClient.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

// The real executable, started as the player starts it and watched from outside through the X
// server: what main and the program's defaults do, which no test that builds its own windows sees.

inline constexpr auto windowTimeout = std::chrono::seconds(20);
// How the program's one line begins where no display can be used.
inline const QString noDisplay = QStringLiteral("Zarvo could not open a graphical display: ");

// The executable under test; killed at the end of the test if it still runs.
class Zarvo {
public:
    // Runs in the child just before the program: a limit or a standard channel of the test's own.
    using ChildSetUp = std::function<void()>;

    explicit Zarvo(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
        const QStringList& arguments = {}, const ChildSetUp& setUp = {});
    ~Zarvo();
    Zarvo(const Zarvo&) = delete;
    Zarvo& operator=(const Zarvo&) = delete;
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

// The program started under the eyes of an X client, which then sees every window it maps.
struct WatchedZarvo {
    XClient x;
    Zarvo zarvo;

    WatchedZarvo() = default;
    WatchedZarvo(const QProcessEnvironment& environment, const QStringList& arguments,
                 const Zarvo::ChildSetUp& setUp = {})
        : zarvo(environment, arguments, setUp) {}

    std::optional<XClient::MappedWindow> nextMapped(const std::string& caption);
    bool waitForFocus(XClient::WindowId window);
    // The start as the player sees it: the first window mapped is the splash, then the table.
    std::optional<std::pair<XClient::MappedWindow, XClient::MappedWindow>> splashThenTable();
};

QByteArray exitReport(QProcess& process);

// The system's environment with the row's changes: "NAME=value" sets, "-NAME" removes.
QProcessEnvironment environmentWith(const QStringList& changes);

// Close, then Yes, by keyboard: the focus starts in the bet box, one step back in the tab order
// is Close, and the Quit dialog's focus starts on Yes.
void closeThenYes(WatchedZarvo& run, XClient::WindowId table);

// The start played to its end: the splash, then the table, then Close and Yes, exit status 0.
void playStartToEnd(WatchedZarvo& run);
