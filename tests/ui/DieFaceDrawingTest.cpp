#include "ui/controls/BlackBlobs.h"
#include "ui/controls/FaceEnlargement.h"
#include "ui/controls/ImageBox.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

// Die faces as the program draws them: enlarged for a screen's scale, found pip by pip, and
// drawn by a box at the scale of the screen it shows on. Run on two screens side by side, one
// at scale 1 and one at 1.25.

Q_DECLARE_METATYPE(DieFace)

namespace {

// An image drawn from rows of text, '#' black and anything else white.
QImage imageOf(const QStringList& rows) {
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (rows[y][x] == u'#') {
                image.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    return image;
}

QScreen* screenOfScale(qreal scale) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == scale) {
            return screen;
        }
    }
    qFatal("no screen of scale %g", scale);
}

// A box alone in a window, shown on a screen.
struct ShownBox {
    explicit ShownBox(QScreen* screen, const Picture& picture)
        : box(&window, "box", QRect(0, 0, 66, 66), picture) {
        window.resize(80, 80);
        moveTo(screen);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("the box's window did not show");
        }
    }
    void moveTo(QScreen* screen) {
        window.move(screen->geometry().topLeft() + QPoint(100, 100));
        window.winId();
        window.windowHandle()->setScreen(screen);
    }
    // The pips as the box draws them now.
    QList<BlackBlob> pips() {
        const QImage drawn = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return blackBlobs(drawn, drawn.rect());
    }

    QWidget window;
    ImageBox box;
};

// All the pips have one shape, of this size.
bool pipsAlike(const QList<BlackBlob>& pips, int size) {
    for (const BlackBlob& pip : pips) {
        if (pip.box.size() != QSize(size, size) || pip.pixels != pips.first().pixels) {
            return false;
        }
    }
    return !pips.isEmpty();
}

} // namespace

class DieFaceDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        screenOfScale(1);
        screenOfScale(1.25);
    }

    void enlargedFaceSizes_data() {
        QTest::addColumn<DieFace>("face");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("faceSize");
        QTest::addColumn<int>("pipSize");
        // The face rounded down, so that it keeps within its box; each pip (14 pixels on a
        // large face, 7 on a small) rounded to the nearest pixel, halves up.
        QTest::newRow("large at 1") << DieFace::bigone << 1.0 << 66 << 14;
        QTest::newRow("large at 1.25") << DieFace::bigsix << 1.25 << 82 << 18;
        QTest::newRow("large at 1.5") << DieFace::bigfive << 1.5 << 99 << 21;
        QTest::newRow("large at 1.75") << DieFace::bigfour << 1.75 << 115 << 25;
        QTest::newRow("large at 2") << DieFace::bigthree << 2.0 << 132 << 28;
        QTest::newRow("small at 1.25") << DieFace::sixdie << 1.25 << 41 << 9;
        QTest::newRow("small at 1.5") << DieFace::twodie << 1.5 << 49 << 11;
        QTest::newRow("small at 2.5") << DieFace::fivedie << 2.5 << 82 << 18;
    }

    // Every pip of the face is there, all of one size and shape, in black on white.
    void enlargedFaceSizes() {
        QFETCH(DieFace, face);
        QFETCH(qreal, scale);
        QFETCH(int, faceSize);
        QFETCH(int, pipSize);
        const QImage enlarged = enlargedFace(dieFacePicture(face).image, scale);
        QCOMPARE(enlarged.size(), QSize(faceSize, faceSize));
        QCOMPARE(enlarged.devicePixelRatio(), scale);
        const QList<BlackBlob> pips = blackBlobs(enlarged, enlarged.rect());
        QCOMPARE(pips.size(), dieFaceValue(face));
        QVERIFY2(pipsAlike(pips, pipSize), qPrintable(QStringLiteral("a pip is %1 x %2")
                                                          .arg(pips.first().box.width())
                                                          .arg(pips.first().box.height())));
    }

    void blobsOfShapes_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<QRect>>("boxes");
        QTest::newRow("a U, reached only upwards")
            << QStringList{"#.#", "#.#", "###"} << QList<QRect>{QRect(0, 0, 3, 3)};
        QTest::newRow("an arch") << QStringList{"###", "#.#", "#.#"}
                                 << QList<QRect>{QRect(0, 0, 3, 3)};
        QTest::newRow("a hook reached leftwards")
            << QStringList{"..#", "..#", "###", "#..", "###"} << QList<QRect>{QRect(0, 0, 3, 5)};
        QTest::newRow("corners that only touch")
            << QStringList{"#.", ".#"} << QList<QRect>{QRect(0, 0, 1, 1), QRect(1, 1, 1, 1)};
    }

    // A blob is every black pixel reached through its four neighbours, whatever the way.
    void blobsOfShapes() {
        QFETCH(QStringList, rows);
        QFETCH(QList<QRect>, boxes);
        const QImage image = imageOf(rows);
        QList<QRect> found;
        for (const BlackBlob& blob : blackBlobs(image, image.rect())) {
            found.append(blob.box);
            QCOMPARE(blob.pixels, image.copy(blob.box));
        }
        QCOMPARE(found, boxes);
    }

    void newPictureShows_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 1.25") << 1.25;
    }

    // A box shows the face it was last given, not one it drew before: the dice of the latest
    // roll.
    void newPictureShows() {
        QFETCH(qreal, scale);
        ShownBox shown(screenOfScale(scale), dieFacePicture(DieFace::bigthree));
        QCOMPARE(shown.pips().size(), 3);
        shown.box.setPicture(dieFacePicture(DieFace::bigfive));
        QCOMPARE(shown.pips().size(), 5);
    }

    // On a screen of a fractional scale a die face is drawn pip by pip, all alike; moved to
    // another screen it is drawn again for that screen's scale.
    void faceDrawnForItsScreen() {
        ShownBox shown(screenOfScale(1.25), dieFacePicture(DieFace::bigsix));
        QVERIFY(pipsAlike(shown.pips(), 18));
        shown.moveTo(screenOfScale(1));
        QTRY_COMPARE(shown.box.devicePixelRatioF(), 1.0);
        QVERIFY(pipsAlike(shown.pips(), 14));
        shown.moveTo(screenOfScale(1.25));
        QTRY_COMPARE(shown.box.devicePixelRatioF(), 1.25);
        QVERIFY(pipsAlike(shown.pips(), 18));
    }
};

QTEST_MAIN(DieFaceDrawingTest)
#include "DieFaceDrawingTest.moc"
