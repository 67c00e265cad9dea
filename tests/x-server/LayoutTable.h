#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <map>
#include <string>
#include <utility>

// The windows' titles, client sizes and control places as the layout table records them, for
// the checks that watch the real program from outside. The table is the file named by
// ZARVO_LAYOUT_TABLE; a missing or malformed one, or a window or control it lacks, ends the run.
class LayoutTable {
public:
    // The table, read at the first call.
    friend const LayoutTable& layoutTable();

    std::string title(const std::string& window) const;
    QSize clientSize(const std::string& window) const;
    // The middle of the control, in pixels from the top-left of its window's client area.
    QPoint centre(const std::string& window, const std::string& control) const;

private:
    LayoutTable();

    struct Window {
        std::string title;
        QSize clientSize;
    };
    const Window& window(const std::string& name) const;

    std::map<std::string, Window> m_windows;
    std::map<std::pair<std::string, std::string>, QRect> m_places;
};

const LayoutTable& layoutTable();
