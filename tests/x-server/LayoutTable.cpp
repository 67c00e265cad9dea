#include "LayoutTable.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace {

int number(const QString& field, const QString& line) {
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok) {
        qFatal("the layout table has no number in %s", qPrintable(line));
    }
    return value;
}

} // namespace

const LayoutTable& layoutTable() {
    static const LayoutTable table;
    return table;
}

LayoutTable::LayoutTable() {
    const QString path = qEnvironmentVariable("ZARVO_LAYOUT_TABLE");
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qFatal("no layout table at ZARVO_LAYOUT_TABLE=%s", qPrintable(path));
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QList<QString> fields = line.split(u'\t');
        const QString& kind = fields.first();
        if (kind.isEmpty() || kind.startsWith(u'#') || kind == u"message" ||
            kind.startsWith(u"caption")) {
            continue;
        }
        if (kind == u"window" && fields.size() == 5) {
            m_windows[fields[1].toStdString()] = {
                fields[4].toStdString(), QSize(number(fields[2], line), number(fields[3], line))};
        } else if (kind == u"control" && fields.size() == 9) {
            m_places[{fields[1].toStdString(), fields[2].toStdString()}] =
                QRect(number(fields[4], line), number(fields[5], line), number(fields[6], line),
                      number(fields[7], line));
        } else {
            qFatal("the layout table %s has a malformed line: %s", qPrintable(path),
                   qPrintable(line));
        }
    }
}

const LayoutTable::Window& LayoutTable::window(const std::string& name) const {
    const auto found = m_windows.find(name);
    if (found == m_windows.end()) {
        qFatal("the layout table has no window %s", name.c_str());
    }
    return found->second;
}

std::string LayoutTable::title(const std::string& window) const {
    return this->window(window).title;
}

QSize LayoutTable::clientSize(const std::string& window) const {
    return this->window(window).clientSize;
}

QPoint LayoutTable::centre(const std::string& window, const std::string& control) const {
    const auto found = m_places.find({window, control});
    if (found == m_places.end()) {
        qFatal("the layout table has no control %s in %s", control.c_str(), window.c_str());
    }
    const QRect& place = found->second;
    return {place.left() + place.width() / 2, place.top() + place.height() / 2};
}
