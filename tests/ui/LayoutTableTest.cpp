#include "TestProgram.h"
#include "logic/Messages.h"
#include "ui/controls/ImageBox.h"
#include "ui/controls/TextBox.h"
#include "ui/platform/CaptionBar.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The checks that watch the real program from outside (window managers, Wayland, AT-SPI, Wine)
// find its windows, controls and messages in one committed table, tests/layout.txt, which
// this test holds against the windows themselves. With ZARVO_LAYOUT_UPDATE set it writes the
// table instead (the build's target layout-table does that).

namespace {

const QStringList windowNames{"Title", "zarvo1", "about", "quit"};

const QString header = QStringLiteral(
    "# The windows' titles, client sizes and shown controls, and the game's messages, as the\n"
    "# checks from outside read them; written from the windows by the test ui.LayoutTableTest\n"
    "# (build the target layout-table to write it again). Places are in pixels at scale 1 from\n"
    "# the top-left of the window's client area. Fields are separated by tabs, and the last\n"
    "# field (a title, caption or text) runs to the end of the line, spaces included.\n"
    "#   window\tWINDOW\tWIDTH\tHEIGHT\tTITLE\n"
    "#   control\tWINDOW\tCONTROL\tKIND\tLEFT\tTOP\tWIDTH\tHEIGHT\tCAPTION\n"
    "#   message\tNAME\tTEXT\n"
    "# Where Wayland leaves the caption bar to the program, it draws a frame of these widths and\n"
    "# each window's caption buttons at these places (above the client area, so TOP < 0).\n"
    "#   captionframe\tLEFT\tTOP\tRIGHT\tBOTTOM\n"
    "#   captionbutton\tWINDOW\tBUTTON\tLEFT\tTOP\tWIDTH\tHEIGHT\n"
    "# and the icon of a window that has one (the table alone) at this place.\n"
    "#   captionicon\tWINDOW\tLEFT\tTOP\tWIDTH\tHEIGHT");

QString row(const QStringList& fields) {
    for (const QString& field : fields) {
        if (field.contains(u'\t') || field.contains(u'\n')) {
            qFatal("a field of the layout table holds a tab or a line break: %s",
                   qPrintable(field));
        }
    }
    return fields.join(u'\t');
}

// What kind of control it is, and what it reads.
std::pair<QString, QString> kindAndCaption(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return {"label", label->text()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return {"button", button->text()};
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(&control)) {
        return {"option", option->text()};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        return {"frame", frame->title()};
    }
    if (const auto* box = qobject_cast<const TextBox*>(&control)) {
        return {"textbox", box->text()};
    }
    if (const auto* image = qobject_cast<const ImageBox*>(&control)) {
        return {"image", image->picture().description};
    }
    qFatal("%s is a control of a kind the layout table does not know",
           qPrintable(control.objectName()));
}

QStringList windowRows(const QString& name, const ProgramWindow& window) {
    QStringList rows{row({"window", name, QString::number(window.width()),
                          QString::number(window.height()), window.windowTitle()})};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || !control->isVisibleTo(&window)) {
            continue;
        }
        const auto [kind, caption] = kindAndCaption(*control);
        const QPoint at = control->mapTo(&window, QPoint(0, 0));
        rows.append(row({"control", name, control->objectName(), kind, QString::number(at.x()),
                         QString::number(at.y()), QString::number(control->width()),
                         QString::number(control->height()), caption}));
    }
    for (const CaptionBar::PlacedButton& button :
         CaptionBar::buttons(window.windowFlags(), window.width())) {
        const QRect& place = button.place;
        rows.append(row({"captionbutton", name, CaptionBar::name(button.button),
                         QString::number(place.x()), QString::number(place.y()),
                         QString::number(place.width()), QString::number(place.height())}));
    }
    if (!window.windowIcon().isNull()) {
        const QRect& place = CaptionBar::iconPlace;
        rows.append(
            row({"captionicon", name, QString::number(place.x()), QString::number(place.y()),
                 QString::number(place.width()), QString::number(place.height())}));
    }
    return rows;
}

QStringList layoutTable() {
    QStringList rows = header.split(u'\n');
    const QMargins& frame = CaptionBar::frame;
    rows.append(row({"captionframe", QString::number(frame.left()), QString::number(frame.top()),
                     QString::number(frame.right()), QString::number(frame.bottom())}));
    for (const QString& name : windowNames) {
        TestProgram program;
        rows.append(windowRows(name, program.load(name)));
    }
    const std::pair<const char*, const char*> messages[]{
        {"won", message::won},
        {"lost", message::lost},
        {"standoff", message::standoff},
        {"notEnoughMoney", message::notEnoughMoney},
    };
    for (const auto& [name, text] : messages) {
        rows.append(row({"message", name, QString::fromUtf8(text)}));
    }
    return rows;
}

// Each line of `lines` that `other` lacks, marked.
QStringList missingFrom(const QStringList& lines, const QStringList& other, const char* mark) {
    QStringList missing;
    for (const QString& line : lines) {
        if (!other.contains(line)) {
            missing.append(mark + line);
        }
    }
    return missing;
}

} // namespace

class LayoutTableTest : public QObject {
    Q_OBJECT

private slots:
    void tableMatchesTheWindows() {
        const QString path = qEnvironmentVariable("ZARVO_LAYOUT_TABLE");
        QVERIFY2(!path.isEmpty(), "ZARVO_LAYOUT_TABLE names no layout table");
        QFile file(path);
        const QStringList written = layoutTable();

        if (qEnvironmentVariableIsSet("ZARVO_LAYOUT_UPDATE")) {
            QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
            file.write((written.join(u'\n') + u'\n').toUtf8());
            qInfo("wrote %s", qPrintable(path));
            return;
        }

        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList committed = QString::fromUtf8(file.readAll()).split(u'\n');
        QStringList expected = written;
        expected.append(QString()); // the line break that ends the file
        if (committed != expected) {
            const QStringList differing = missingFrom(committed, expected, "- committed: ") +
                                          missingFrom(expected, committed, "+ windows:   ");
            for (const QString& line : differing) {
                qWarning("%s", qPrintable(line));
            }
            QFAIL(qPrintable(
                QStringLiteral("the windows differ from %1%2; if the change is "
                               "meant, build the target layout-table to write "
                               "the table again")
                    .arg(path, differing.isEmpty() ? " in the order of its lines" : "")));
        }
    }
};

QTEST_MAIN(LayoutTableTest)
#include "LayoutTableTest.moc"
