#include "ui/controls/EdgeColours.h"

#include "ScreenPixels.h"

#include <QTest>
#include <algorithm>

// The colour of the controls' edges, worked out from a window colour and its text colour, and
// measured by the contrast the look checks read the screen with.

class EdgeColoursTest : public QObject {
    Q_OBJECT

private slots:
    void edgeIsTheFaintestThatStandsOut_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::newRow("Fusion's light") << QColor(239, 239, 239) << QColor(0, 0, 0);
        QTest::newRow("the look checks' dark") << QColor(53, 53, 53) << QColor(255, 255, 255);
        QTest::newRow("Breeze Dark's") << QColor(35, 38, 41) << QColor(252, 252, 252);
        QTest::newRow("near black") << QColor(8, 8, 8) << QColor(255, 255, 255);
        QTest::newRow("navy text on white") << QColor(255, 255, 255) << QColor(4, 6, 96);
    }

    // The edge lies on the way from the window to its text and stands out from the window by
    // 3.5, no more than a step of colour beyond: an edge, not a second text colour.
    void edgeIsTheFaintestThatStandsOut() {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        const QColor edge = edgeColour(palette);
        const double contrast = contrastRatio(edge.rgb(), window.rgb());
        QVERIFY2(contrast >= 3.5 && contrast < 3.6,
                 qPrintable(QStringLiteral("%1 stands out by %2").arg(edge.name()).arg(contrast)));
        const auto between = [](int channel, int a, int b) {
            return std::min(a, b) <= channel && channel <= std::max(a, b);
        };
        QVERIFY2(between(edge.red(), window.red(), text.red()) &&
                     between(edge.green(), window.green(), text.green()) &&
                     between(edge.blue(), window.blue(), text.blue()),
                 qPrintable(edge.name()));
    }

    void nearestThatStandsOut_data() {
        QTest::addColumn<QColor>("from");
        QTest::addColumn<QColor>("toward");
        QTest::addColumn<QColor>("against");
        QTest::addColumn<double>("wanted");
        QTest::newRow("Fusion's selection under white")
            << QColor(48, 140, 198) << QColor(0, 0, 0) << QColor(255, 255, 255) << 5.0;
        QTest::newRow("Breeze's selection under its white")
            << QColor(61, 174, 233) << QColor(0, 0, 0) << QColor(252, 252, 252) << 5.0;
        QTest::newRow("grey under black")
            << QColor(110, 110, 110) << QColor(255, 255, 255) << QColor(0, 0, 0) << 5.0;
        QTest::newRow("a light grey held down under white")
            << QColor(184, 184, 184) << QColor(0, 0, 0) << QColor(255, 255, 255) << 3.5;
    }

    // A colour too near the one it stands against is taken on its way no further than it takes
    // to stand out: on a bar under a light title, no darker than the title needs.
    void nearestThatStandsOut() {
        QFETCH(QColor, from);
        QFETCH(QColor, toward);
        QFETCH(QColor, against);
        QFETCH(double, wanted);
        QVERIFY(contrastRatio(from, against) < wanted);
        const QColor nearest = nearestStandingOut(from, toward, against, wanted);
        const double contrast = contrastRatio(nearest, against);
        QVERIFY2(
            contrast >= wanted && contrast < wanted + 0.1,
            qPrintable(QStringLiteral("%1 stands out by %2").arg(nearest.name()).arg(contrast)));
    }

    // A colour that stands out already is kept; one that no colour on the way makes stand out
    // goes all the way.
    void nearestKeepsOrGoesAllTheWay() {
        const QColor navy(0, 0, 128);
        const QColor white(255, 255, 255);
        QCOMPARE(nearestStandingOut(navy, QColor(0, 0, 0), white, 5), navy);
        const QColor grey(128, 128, 128);
        QCOMPARE(nearestStandingOut(white, grey, QColor(200, 200, 200), 5), grey);
    }

    // A text colour that stands out by 3.5 or less is the edge's colour itself.
    void faintTextIsTheEdge() {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(128, 128, 128));
        palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QCOMPARE(edgeColour(palette), QColor(230, 230, 230));
    }
};

QTEST_MAIN(EdgeColoursTest)
#include "EdgeColoursTest.moc"
