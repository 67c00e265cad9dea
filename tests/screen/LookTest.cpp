/*
 * Checks windows as rendered. Most tests build a ShownWindow for the current data row, take an
 * image of it, map widgets to rectangles in that image and examine the pixels that differ from the
 * background there. The widgets say where to look and the image says what was drawn, so both must
 * use the same device pixels. captionsFit instead asks the widgets for their fonts and sizes. A
 * failed check leaves the test function at once, so a row reports its first fault only.
 */
#include "ScreenPixels.h"
#include "ShownLook.h"
#include "ui/controls/ImageBox.h"
#include "ui/pictures/BlackBlobs.h"
#include "ui/pictures/FaceEnlargement.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

// What the windows look like on a real X server at the scale the test runs with
// (QT_SCALE_FACTOR), under each style and palette.

class LookTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this first and skips the test functions if it fails, so no pixels are judged on
    // another platform plugin.
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // Qt Test calls the function of the same name without _data once for each row added here.
    void framesKeepOffLabels_data() { addLookRows(allWindows); }

    // No border runs through a label: where a label stands there is only the background.
    void framesKeepOffLabels() {
        ShownWindow window;
        // With the labels' own text out of the picture, ink within a label's area can only come
        // from something else drawn there.
        const QImage shot = window.shotWithoutLabels();
        for (const QLabel* label : window.shown->findChildren<QLabel*>()) {
            const QRect area = devicePixelsOf(*label, *window.shown);
            const QRect ink = inkBox(shot, area, window.background(*label));
            QVERIFY2(ink.isEmpty(), qPrintable(label->objectName() +
                                               " holds pixels other than "
                                               "the background in " +
                                               describe(ink)));
        }
    }

    void frameCaptionsSitOnTheBorder_data() {
        addLookRows({QStringLiteral("zarvo1"), QStringLiteral("about")});
    }

    // The top border line runs through the caption's text, interrupted by it with room on
    // either side, and everything inside the frame lies below the line.
    void frameCaptionsSitOnTheBorder() {
        ShownWindow window;
        const QImage shot = window.shotWithoutLabels();
        for (const QGroupBox* frame : window.shown->findChildren<QGroupBox*>()) {
            const QRect area = devicePixelsOf(*frame, *window.shown);
            const QRgb background = window.background(*frame);
            // The border's top line, found a little inside the right edge.
            const int probe = area.right() - 4 * int(window.shown->devicePixelRatioF());
            // Walks down the probe column to the first pixel that is not background. In a column
            // of nothing but background it stops at the frame's bottom, so it does not leave the
            // frame.
            int line = area.top();
            while (line < area.bottom() && shot.pixel(probe, line) == background) {
                ++line;
            }
            // Follows the border from the left edge; the first background pixel on the line starts
            // the gap.
            int gapStart = area.left();
            while (gapStart < probe && shot.pixel(gapStart, line) != background) {
                ++gapStart;
            }
            // The background run ends at the next ink, which may be a letter crossing the line or
            // the border resuming. Reaching the probe means that neither was found.
            int gapEnd = gapStart;
            while (gapEnd < probe && shot.pixel(gapEnd, line) == background) {
                ++gapEnd;
            }
            QVERIFY2(gapEnd < probe, qPrintable(frame->objectName() + ": no gap in the top line"));
            // Starting from the frame's bottom gives a frame without children a usable limit; each
            // child can only raise it.
            int contentsTop = area.bottom();
            for (const QWidget* inside : frame->findChildren<QWidget*>()) {
                contentsTop = std::min(contentsTop, devicePixelsOf(*inside, *window.shown).top());
            }
            // Stopping one row above the contents keeps the controls inside the frame from
            // counting as caption. Column gapEnd is included because it holds the first ink met on
            // the line.
            const QRect caption =
                inkBox(shot, QRect(QPoint(gapStart, area.top()), QPoint(gapEnd, contentsTop - 1)),
                       background);
            // Both comparisons are strict: the caption needs ink above the line and below it, so
            // text resting on the line or hanging from it fails.
            QVERIFY2(caption.top() < line && line < caption.bottom(),
                     qPrintable(QStringLiteral("%1: top line at %2, caption %3")
                                    .arg(frame->objectName())
                                    .arg(line)
                                    .arg(describe(caption))));
            // Leaves at least one row between the top line and the contents, where the border's
            // second line can run.
            QVERIFY2(line + 1 < contentsTop, qPrintable(frame->objectName()));

            // The caption stands in a gap of the line with room on either side, the same on
            // both lines of the border.
            int gapRight = probe;
            // Goes left from the probe over the border, so letters crossing the line cannot be
            // mistaken for the gap's end. gapRight ends on the border's first column after the
            // gap, and gapRight - 1 is background.
            while (gapRight > gapStart && shot.pixel(gapRight - 1, line) != background) {
                --gapRight;
            }
            const QRect text = inkBox(
                shot, QRect(QPoint(gapStart, area.top()), QPoint(gapRight - 1, contentsTop - 1)),
                background);
            // The least room is two pixels at scale 1 and grows with the scale: at 1.25, 2.5
            // rounds to 3.
            const int room = int(std::lround(2 * window.scale()));
            const int left = text.left() - gapStart;
            // QRect::right() is the last column inside, hence the 1. With gapStart 8, gapRight 60
            // and text in columns 11 to 56, left is 11 - 8 = 3 and right is 60 - 1 - 56 = 3.
            const int right = gapRight - 1 - text.right();
            // One pixel of difference is allowed, as an odd number of spare columns cannot be
            // split evenly.
            QVERIFY2(left >= room && right >= room && std::abs(left - right) <= 1,
                     qPrintable(QStringLiteral("%1: %2 pixels left of the caption, %3 right")
                                    .arg(frame->objectName())
                                    .arg(left)
                                    .arg(right)));
            // Steps down past every row in the top line's colour, since a line can be more than
            // one device pixel thick, to the first row of another colour.
            int lightLine = line;
            while (shot.pixel(probe, lightLine) == shot.pixel(probe, line)) {
                ++lightLine;
            }
            // Testing the pixels on both sides of each gap end pins the second line's gap to the
            // same columns as the first's.
            QVERIFY2(shot.pixel(gapStart - 1, lightLine) != background &&
                         shot.pixel(gapStart, lightLine) == background &&
                         shot.pixel(gapRight - 1, lightLine) == background &&
                         shot.pixel(gapRight, lightLine) != background,
                     qPrintable(frame->objectName() + ": the second line's gap is another"));
        }
    }

    void optionCirclesShowWhole_data() { addLookRows({QStringLiteral("zarvo1")}); }

    // Each option button shows a whole circle, as wide as high, the same for both buttons.
    void optionCirclesShowWhole() {
        ShownWindow window;
        const QImage shot = window.shotWithoutLabels();
        QList<QRect> circles;
        for (const QRadioButton* button : window.shown->findChildren<QRadioButton*>()) {
            // All ink in the button's area counts as the circle, so a stray mark beside it would
            // upset the comparison of width and height.
            const QRect circle =
                inkBox(shot, devicePixelsOf(*button, *window.shown), window.background(*button));
            QVERIFY2(circle.width() == circle.height(),
                     qPrintable(button->objectName() + " shows " + describe(circle)));
            circles.append(circle);
        }
        // Must come before the next line, which indexes both entries; a failure here returns
        // first.
        QCOMPARE(circles.size(), 2);
        QCOMPARE(circles[0].size(), circles[1].size());
    }

    void textReads_data() { addLookRows(allWindows); }

    // Every label's text stands out from its background by a contrast ratio of 4.5 or more.
    void textReads() {
        ShownWindow window;
        const QImage shot = window.shot();
        for (const QLabel* label : window.shown->findChildren<QLabel*>()) {
            // A blank label has no ink, so its contrast would stay at 1 and fail.
            if (label->text().trimmed().isEmpty()) {
                continue;
            }
            const QRect area = devicePixelsOf(*label, *window.shown);
            // Taken from the picture itself: the background is expected to cover more of the label
            // than any single text colour.
            const QRgb background = commonestColour(shot, area);
            // 1 is the ratio of a colour with itself, the lowest there is. The highest ratio found
            // counts, because smoothed letter edges lie between text and background and would drag
            // down an average.
            double best = 1;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    best = std::max(best, contrastRatio(shot.pixel(x, y), background));
                }
            }
            QVERIFY2(
                best >= 4.5,
                qPrintable(QStringLiteral("%1: contrast %2").arg(label->objectName()).arg(best)));
        }
    }

    void pipsAreAlike_data() {
        addLookRows({QStringLiteral("zarvo1"), QStringLiteral("Title"), QStringLiteral("about")});
    }

    // Every die face shows in black and white only, at its size on this screen, and all the
    // pips of a face have one size and shape.
    void pipsAreAlike() {
        ShownWindow window;
        const QImage shot = window.shot();
        const qreal scale = window.shown->devicePixelRatioF();
        for (const ImageBox* box : window.shown->findChildren<ImageBox*>()) {
            // Only visible boxes whose picture is enlarged by enlargedFace are examined; other
            // pictures need not be black and white.
            if (!box->isVisible() || box->picture().enlarged != enlargedFace) {
                continue;
            }
            // The extra pixel on each side lets a face that spills over its box show up as too
            // large instead of being cut to fit.
            const QRect area = devicePixelsOf(*box, *window.shown).adjusted(-1, -1, 1, 1);
            const QRect face = inkBox(shot, area, window.background(*box));
            // QSize rounds the product to whole pixels, so 33 at 1.25 gives 41, and widths from 40
            // to 42 pass.
            const QSize expected = box->picture().image.size() * scale;
            QVERIFY2(std::abs(face.width() - expected.width()) <= 1 &&
                         std::abs(face.height() - expected.height()) <= 1,
                     qPrintable(box->objectName() + " shows " + describe(face)));
            // Once every pixel is pure black or white, no grey edge can hide a difference between
            // pips from the search below.
            for (int y = face.top(); y <= face.bottom(); ++y) {
                for (int x = face.left(); x <= face.right(); ++x) {
                    const QRgb pixel = shot.pixel(x, y);
                    QVERIFY2(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255),
                             qPrintable(QStringLiteral("%1: pixel (%2, %3) is %4")
                                            .arg(box->objectName())
                                            .arg(x)
                                            .arg(y)
                                            .arg(pixel, 0, 16)));
                }
            }
            const QList<BlackBlob> pips = blackBlobs(shot, face);
            // Guards the calls to first() below, and keeps a face without pips from passing
            // unexamined.
            QVERIFY2(!pips.isEmpty(), qPrintable(box->objectName()));
            for (const BlackBlob& pip : pips) {
                QVERIFY2(pip.pixels == pips.first().pixels,
                         qPrintable(QStringLiteral("%1: pips %2 and %3 differ")
                                        .arg(box->objectName(), describe(pip.box),
                                             describe(pips.first().box))));
            }
        }
    }

    void captionsFit_data() { addLookRows(allWindows); }

    // Every caption shows in the windows' font, whole and on the lines its control has room
    // for.
    void captionsFit() {
        ShownWindow window;
        window.shot();
        for (const QLabel* label : window.shown->findChildren<QLabel*>()) {
            // QFontInfo names the font actually in use, whereas QFont would only repeat the family
            // asked for, even where another had replaced it.
            QVERIFY2(
                QFontInfo(label->font()).family() == u"Liberation Sans",
                qPrintable(label->objectName() + " is in " + QFontInfo(label->font()).family()));
            // heightForWidth counts the lines the text wraps to at the label's present width, so a
            // caption that needs one line too many fails here.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(QStringLiteral("%1 needs %2 pixels of height")
                                    .arg(label->objectName())
                                    .arg(label->heightForWidth(label->width()))));
        }
        for (const QPushButton* button : window.shown->findChildren<QPushButton*>()) {
            // The style's margin is counted once for each side of the text. These sizes are in
            // logical pixels, unlike those measured in the pictures.
            const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + margins <=
                         button->width(),
                     qPrintable(button->objectName()));
        }
        for (const QGroupBox* frame : window.shown->findChildren<QGroupBox*>()) {
            // Room for the border and a little of its top line on either side.
            QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) + 16 <= frame->width(),
                     qPrintable(frame->objectName()));
        }
    }
};

QTEST_MAIN(LookTest)
#include "LookTest.moc"
