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
