#include "ScreenPixels.h"
#include "ShownLook.h"
#include "UiDriver.h"
#include "ui/controls/TextBox.h"
#include "ui/platform/linux/CaptionBarLook.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Whether the edges of the controls and the mark of the keyboard focus can be seen, read off a
// real X server's pixels at the scale the test runs with (QT_SCALE_FACTOR), under each style
// and palette: an edge stands out from what it stands on by a contrast ratio of 3.5 or more,
// and focus changes pixels by 3 or more. Each figure is also logged, a line starting
// "contrast:".

namespace {

// What a change of the pixels needs to be seen.
constexpr double enough = 3;
// What the controls draw their edges at, a little above the 3 an edge needs, so that rounding on
// the way to the screen cannot take them below it.
constexpr double edgeContrast = 3.5;

// The colours met in turn from a pixel on, in steps of one pixel, each once however many
// pixels in a row have it.
QList<QRgb> coloursAlong(const QImage& shot, QPoint from, QPoint step, int count) {
    QList<QRgb> colours;
    for (QPoint p = from; count > 0; p += step, --count) {
        if (colours.isEmpty() || colours.last() != shot.pixel(p)) {
            colours.append(shot.pixel(p));
        }
    }
    return colours;
}

// What a row found: every figure is logged and every shortfall kept, so that one weak control
// does not hide the figures of the others.
struct Findings {
    void figure(const QString& what, double value, double needed, const QString& detail = {}) {
        qInfo("contrast: %s | %s | %.2f", QTest::currentDataTag(), qPrintable(what), value);
        if (value < needed) {
            shortfalls.append(QStringLiteral("%1: %2 %3").arg(what).arg(value).arg(detail));
        }
    }
    void fault(const QString& what) { shortfalls.append(what); }
    QStringList shortfalls;
};

// Where a line across one side of a control is looked for: a scan from outside in or inside
// out, always left to right or top to bottom.
struct SideScan {
    const char* side;
    QPoint from;
    QPoint step;
    int count;
};

// Scans across the four sides of an area at their middles (the top one at `topProbe`), each
// reaching `depth` pixels in from the area's edge and one beyond it.
QList<SideScan> sideScans(QRect area, int depth, int topProbe) {
    const QPoint middle = area.center();
    return {
        {"left", QPoint(area.left() - 1, middle.y()), QPoint(1, 0), depth + 1},
        {"right", QPoint(area.right() - depth + 1, middle.y()), QPoint(1, 0), depth + 1},
        {"top", QPoint(topProbe, area.top() - 1), QPoint(0, 1), depth + 1},
        {"bottom", QPoint(middle.x(), area.bottom() - depth + 1), QPoint(0, 1), depth + 1},
    };
}

// The most pixels of this colour in a row along the scan: how thick a line of it is.
int thickness(const QImage& shot, const SideScan& scan, QRgb colour) {
    int thickest = 0;
    int run = 0;
    QPoint p = scan.from;
    for (int i = 0; i < scan.count; ++i, p += scan.step) {
        run = shot.pixel(p) == colour ? run + 1 : 0;
        thickest = std::max(thickest, run);
    }
    return thickest;
}

// The pixels of the area that focus changes other than into the mark's colour or out of the
// unfocused edge's, which a thicker mark does not cover pixel for pixel where it runs aslant.
int strayChanges(const QImage& focused, const QImage& unfocused, QRect area, QRgb mark, QRgb edge) {
    int stray = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb now = focused.pixel(x, y);
            const QRgb before = unfocused.pixel(x, y);
            stray += now != before && now != mark && before != edge ? 1 : 0;
        }
    }
    return stray;
}

// The window active and its focus moved once with the Tab key, as a player moves it: the styles
// mark the focus otherwise once it has moved by the keyboard.
bool focusMovedByKeyboard(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    pressKey(Qt::Key_Tab);
    return window.testAttribute(Qt::WA_KeyboardFocusChange);
}

// Both option buttons cleared, for the look a player meets first.
void clearOptions(const QWidget& window) {
    for (QRadioButton* button : window.findChildren<QRadioButton*>()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // A text cursor that blinks would make the focused look differ from shot to shot.
        QApplication::setCursorFlashTime(0);
        // The KDE run's colour scheme is a dark one: were it not read, its rows would be light.
        if (qEnvironmentVariable("XDG_CURRENT_DESKTOP") == u"KDE") {
            QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 128);
        }
    }

    void optionCirclesStandOut_data() { addLookRows({QStringLiteral("zarvo1")}); }

    // The edge of each option circle, selected or not, stands out from the frame all round.
    void optionCirclesStandOut() {
        ShownWindow window;
        Findings findings;
        clearOptions(*window.shown);
        const QImage shot = window.shotWithoutLabels();
        for (const QRadioButton* button : window.shown->findChildren<QRadioButton*>()) {
            const QRgb background = window.background(*button);
            const QRect circle = inkBox(
                shot, devicePixelsOf(*button, *window.shown).adjusted(-1, -1, 1, 1), background);
            QVERIFY2(!circle.isEmpty(), qPrintable(button->objectName() + " shows nothing"));
            findings.figure(
                button->objectName(),
                weakestCrossing(shot, circle.adjusted(-1, -1, 1, 1), circle.center(), background),
                edgeContrast);
        }
        QVERIFY2(findings.shortfalls.isEmpty(), qPrintable(findings.shortfalls.join(u"; ")));
    }

    void frameLinesStandOut_data() {
        addLookRows({QStringLiteral("zarvo1"), QStringLiteral("about")});
    }

    // On every side of a frame its border is etched: a line that stands out from the
    // background and, below or right of it, a second line of another colour.
    void frameLinesStandOut() {
        ShownWindow window;
        Findings findings;
        const QImage shot = window.shotWithoutLabels();
        const int depth = int(std::ceil(4 * window.scale()));
        for (const QGroupBox* frame : window.shown->findChildren<QGroupBox*>()) {
            const QRect area = devicePixelsOf(*frame, *window.shown);
            const QRgb background = window.background(*frame);
            double weakest = 21;
            for (const SideScan& scan : sideScans(area, depth, area.right() - depth)) {
                // The top line runs through the caption's middle, lower than the frame's top.
                const int count = scan.side == std::string_view("top")
                                      ? frame->fontMetrics().height() * window.scale() + depth
                                      : scan.count;
                const QList<QRgb> colours = coloursAlong(shot, scan.from, scan.step, count);
                const auto line = std::find_if(colours.begin(), colours.end(),
                                               [&](QRgb colour) { return colour != background; });
                const QString where = frame->objectName() + ' ' + scan.side;
                if (line == colours.end()) {
                    findings.fault(where + ": no line");
                } else if (line + 1 == colours.end() || *(line + 1) == background) {
                    findings.fault(where + ": a single line, not etched");
                } else {
                    weakest = std::min(weakest, contrastRatio(*line, background));
                }
            }
            findings.figure(frame->objectName(), weakest, edgeContrast);
        }
        QVERIFY2(findings.shortfalls.isEmpty(), qPrintable(findings.shortfalls.join(u"; ")));
    }

    void bordersStandOut_data() {
        addLookRows({QStringLiteral("zarvo1"), QStringLiteral("about"), QStringLiteral("quit")});
    }

    // Every side of the bet box and of each command button has a border that stands out from
    // the window.
    void bordersStandOut() {
        ShownWindow window;
        const QImage shot = window.shot();
        const int depth = int(std::ceil(2 * window.scale()));
        QList<QWidget*> controls;
        for (TextBox* box : window.shown->findChildren<TextBox*>()) {
            if (box->isVisible()) {
                controls.append(box);
            }
        }
        for (QPushButton* button : window.shown->findChildren<QPushButton*>()) {
            controls.append(button);
        }
        QVERIFY(!controls.isEmpty());
        Findings findings;
        for (const QWidget* control : controls) {
            const QRect area = devicePixelsOf(*control, *window.shown);
            const QRgb background = window.background(*control);
            double weakest = 21;
            const char* weakestSide = "";
            for (const SideScan& scan : sideScans(area, depth, area.center().x())) {
                double best = 1;
                QPoint p = scan.from;
                for (int i = 0; i < scan.count; ++i, p += scan.step) {
                    best = std::max(best, contrastRatio(shot.pixel(p), background));
                }
                if (best < weakest) {
                    weakest = best;
                    weakestSide = scan.side;
                }
            }
            findings.figure(control->objectName(), weakest, edgeContrast,
                            QStringLiteral("on its %1 side").arg(QLatin1String(weakestSide)));
        }
        QVERIFY2(findings.shortfalls.isEmpty(), qPrintable(findings.shortfalls.join(u"; ")));
    }

    void captionBarsRead_data() { addLookRows(allWindows); }

    // The caption bar the program draws on Wayland, at the row's scale, for the window holding
    // the keyboard and for one that does not: its title stands out from the bar as text must,
    // in capitals at least 10 pixels high at scale 1 (as a title of 11 points has), and the
    // mark on each button from the bar and from the button held down. Only the table shows an
    // icon, left of its title.
    void captionBarsRead() {
        ShownWindow window;
        const qreal scale = window.scale();
        CaptionBar::Shown shown;
        shown.title = window.shown->windowTitle();
        shown.icon = window.shown->windowHandle()->icon();
        shown.flags = window.shown->windowHandle()->flags();
        shown.clientWidth = window.shown->width();
        shown.nativeClientSize = QSize(CaptionBar::scaled(window.shown->width(), scale),
                                       CaptionBar::scaled(window.shown->height(), scale));
        shown.scale = scale;
        const CaptionBar::Layout at = CaptionBar::layout(shown);
        const QRect inside = at.bar.adjusted(1, 1, -1, 0);
        const auto drawn = [&] {
            QImage image(at.whole.size(), QImage::Format_RGB32);
            QPainter painter(&image);
            CaptionBar::paint(painter, shown, QGuiApplication::palette());
            return image;
        };
        // The most a pixel of the area stands out from the colour.
        const auto strongest = [](const QImage& image, QRect area, QRgb colour) {
            double best = 1;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    best = std::max(best, contrastRatio(image.pixel(x, y), colour));
                }
            }
            return best;
        };
        Findings findings;
        for (const bool active : {true, false}) {
            shown.active = active;
            shown.pressed.reset();
            const QString state = active ? QStringLiteral("active") : QStringLiteral("inactive");
            const QImage bar = drawn();
            window.keepForEye(bar, qPrintable("-caption-bar-" + state));
            const QRgb ground = commonestColour(bar, inside);
            const QRect title = at.title.intersected(inside);
            findings.figure(state + " title", strongest(bar, title, ground), 4.5);
            const int height = inkBox(bar, title, ground).height();
            if (height < std::floor(10 * scale)) {
                findings.fault(QStringLiteral("%1 title %2 pixels high").arg(state).arg(height));
            }
            const QRect left(inside.topLeft(), QPoint(title.left() - 1, inside.bottom()));
            int marked = 0;
            for (int y = left.top(); y <= left.bottom(); ++y) {
                for (int x = left.left(); x <= left.right(); ++x) {
                    marked += bar.pixel(x, y) != ground ? 1 : 0;
                }
            }
            const bool table = window.shown->objectName() == u"zarvo1";
            const int iconArea = CaptionBar::scaled(16, scale) * CaptionBar::scaled(16, scale);
            if (table ? marked < iconArea / 2 : marked > 0) {
                findings.fault(
                    QStringLiteral("%1: %2 pixels left of the title").arg(state).arg(marked));
            }
            for (const CaptionBar::PlacedButton& button : at.buttons) {
                const QString name = state + ' ' + CaptionBar::name(button.button);
                findings.figure(name, strongest(bar, button.place, ground), 3);
                shown.pressed = button.button;
                const QImage held = drawn();
                findings.figure(name + " held",
                                strongest(held, button.place, commonestColour(held, button.place)),
                                3);
                shown.pressed.reset();
            }
        }
        QVERIFY2(findings.shortfalls.isEmpty(), qPrintable(findings.shortfalls.join(u"; ")));
    }

    void focusShows_data() {
        addLookRows({QStringLiteral("zarvo1"), QStringLiteral("about"), QStringLiteral("quit")});
    }

    // Every control that takes the focus from the keyboard shows it: a mark of at least as many
    // pixels as half the control's outline, each differing from the unfocused look by a
    // contrast of 3 or more.
    void focusShows() {
        ShownWindow window;
        QVERIFY(focusMovedByKeyboard(*window.shown));
        QList<QWidget*> controls;
        for (QWidget* control : window.shown->findChildren<QWidget*>()) {
            if ((control->focusPolicy() & Qt::TabFocus) != 0 && control->isVisible() &&
                control->isEnabled()) {
                controls.append(control);
            }
        }
        QVERIFY(!controls.isEmpty());
        Findings findings;
        for (QWidget* control : controls) {
            control->setFocus(Qt::TabFocusReason);
            QVERIFY(control->hasFocus());
            const QImage focused = window.shot(qPrintable("-focus-" + control->objectName()));
            control->clearFocus();
            const QImage unfocused = window.shot();
            const QRect area = devicePixelsOf(*control, *window.shown).adjusted(-1, -1, 1, 1);
            const int changed = pixelsChangedBy(focused, unfocused, area, enough);
            const int needed = area.width() + area.height();
            findings.figure(
                control->objectName() + " focus", double(changed) / needed, 1,
                QStringLiteral("(%1 pixels changed by 3:1, %2 needed)").arg(changed).arg(needed));
        }
        QVERIFY2(findings.shortfalls.isEmpty(), qPrintable(findings.shortfalls.join(u"; ")));
    }

    void focusThickensEdges_data() { addLookRows({QStringLiteral("zarvo1")}); }

    // The bet box and the option circles show the focus as an edge in the text colour at least
    // two pixels thick on every side: a line of one, however dark, reads as a mere edge. A
    // circle shows no other mark: the style's own would tint the rim beside the edge.
    void focusThickensEdges() {
        ShownWindow window;
        QVERIFY(focusMovedByKeyboard(*window.shown));
        clearOptions(*window.shown);
        // Reaching less far in than the bet's text or the middle of a circle.
        const int depth = int(std::ceil(3 * window.scale()));
        const int needed = int(std::floor(2 * window.scale() + 1e-6));
        QList<QWidget*> controls{&control(*window.shown, "bet")};
        for (QRadioButton* button : window.shown->findChildren<QRadioButton*>()) {
            controls.append(button);
        }
        Findings findings;
        for (QWidget* control : controls) {
            control->setFocus(Qt::TabFocusReason);
            QVERIFY(control->hasFocus());
            const QImage focused =
                window.shotWithoutLabels(qPrintable("-focus-" + control->objectName()));
            control->clearFocus();
            const QImage unfocused = window.shotWithoutLabels();
            const QRgb text = control->palette().color(QPalette::WindowText).rgb();
            QRect area = devicePixelsOf(*control, *window.shown);
            if (qobject_cast<QRadioButton*>(control) != nullptr) {
                area = inkBox(focused, area.adjusted(-1, -1, 1, 1), window.background(*control));
                const QRgb edge = unfocused.pixel(area.left(), area.center().y());
                const int stray = strayChanges(focused, unfocused, area, text, edge);
                if (stray > 0) {
                    findings.fault(QStringLiteral("%1: %2 pixels changed beside the focus edge")
                                       .arg(control->objectName())
                                       .arg(stray));
                }
            }
            for (const SideScan& scan : sideScans(area, depth, area.center().x())) {
                const int thick = thickness(focused, scan, text);
                if (thick < needed) {
                    findings.fault(QStringLiteral("%1 %2: a focus edge %3 pixels thick")
                                       .arg(control->objectName(), QLatin1String(scan.side))
                                       .arg(thick));
                }
            }
        }
        QVERIFY2(findings.shortfalls.isEmpty(), qPrintable(findings.shortfalls.join(u"; ")));
    }

    void focusLineCentred_data() {
        addLookRows({QStringLiteral("zarvo1"), QStringLiteral("about"), QStringLiteral("quit")});
    }

    // A command button's focus line runs round its caption as far from the left edge as from
    // the right and from the top as from the bottom: to the device pixel at a whole scale, and
    // within one at a fractional scale, where a button may start or end part-way into a pixel.
    void focusLineCentred() {
        ShownWindow window;
        QVERIFY(focusMovedByKeyboard(*window.shown));
        const int slack = window.scale() == std::floor(window.scale()) ? 0 : 1;
        Findings findings;
        for (QPushButton* button : window.shown->findChildren<QPushButton*>()) {
            button->setFocus(Qt::TabFocusReason);
            QVERIFY(button->hasFocus());
            const QImage focused = window.shot(qPrintable("-focus-" + button->objectName()));
            button->clearFocus();
            const QImage unfocused = window.shot();
            const QRect area = devicePixelsOf(*button, *window.shown);
            // The line is the first change met on the way out from the caption's middle, inside
            // whatever else a style changes round a focused button.
            const auto lineFrom = [&](QPoint step) {
                QPoint p = area.center();
                while (area.contains(p) &&
                       contrastRatio(focused.pixel(p), unfocused.pixel(p)) < enough) {
                    p += step;
                }
                return p;
            };
            const int left = lineFrom(QPoint(-1, 0)).x() - area.left();
            const int right = area.right() - lineFrom(QPoint(1, 0)).x();
            const int top = lineFrom(QPoint(0, -1)).y() - area.top();
            const int bottom = area.bottom() - lineFrom(QPoint(0, 1)).y();
            if (std::min({left, right, top, bottom}) < 0 || std::abs(left - right) > slack ||
                std::abs(top - bottom) > slack) {
                findings.fault(QStringLiteral("%1: the focus line %2 pixels in from the left, %3 "
                                              "from the right, %4 from the top, %5 from the bottom")
                                   .arg(button->objectName())
                                   .arg(left)
                                   .arg(right)
                                   .arg(top)
                                   .arg(bottom));
            }
        }
        QVERIFY2(findings.shortfalls.isEmpty(), qPrintable(findings.shortfalls.join(u"; ")));
    }
};

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
