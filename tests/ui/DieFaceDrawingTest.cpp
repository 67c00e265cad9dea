#include "ui/controls/ImageBox.h"
#include "ui/pictures/BannerEnlargement.h"
#include "ui/pictures/BlackBlobs.h"
#include "ui/pictures/FaceEnlargement.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

// Die faces as the program draws them: enlarged for a screen's scale, found pip by pip, and
// drawn by a box at the scale of the screen it shows on; and the title banner enlarged. Run on
// three screens side by side, at scales 1, 1.25 and 1.5.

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

// Whether a pixel of the banner lies in the ring round its fill: within `reach` of a fill pixel,
// across or diagonally, or so moved down and to the right by up to `depth`.
bool inRing(const QImage& banner, QRgb fill, QPoint pixel, int reach, int depth) {
    for (int shadow = 0; shadow <= depth; ++shadow) {
        const QPoint centre = pixel - QPoint(shadow, shadow);
        for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
            for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
                if (banner.rect().contains(x, y) && banner.pixel(x, y) == fill) {
                    return true;
                }
            }
        }
    }
    return false;
}

int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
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
        QCOMPARE(QGuiApplication::screens().size(), 3);
        screenOfScale(1);
        screenOfScale(1.25);
        screenOfScale(1.5);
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

    // Ringed again at scale 1, the banner is its file: the ring is the one the file was made with.
    void bannerRingedAsItsFile() {
        const QImage file = titleBannerPicture().image.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(enlargedBanner(file, 1).convertToFormat(QImage::Format_RGB32), file);
    }

    void bannerRingedEvenly_data() {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("reach");
        QTest::addColumn<int>("depth");
        // The file's own outline reaches one pixel and its shadow two deeper, scaled and
        // rounded to the nearest device pixel, halves up.
        QTest::newRow("1.25") << 1.25 << 1 << 3;
        QTest::newRow("1.3") << 1.3 << 1 << 3;
        QTest::newRow("1.5") << 1.5 << 2 << 3;
        QTest::newRow("1.75") << 1.75 << 2 << 4;
        QTest::newRow("2.5") << 2.5 << 3 << 5;
    }

    // At a fractional scale the banner keeps its three colours and its letters their fill, and
    // the black round them is the ring of one reach and one depth all round: nowhere wider or
    // narrower, as pixels enlarged one by one would have it in places.
    void bannerRingedEvenly() {
        QFETCH(qreal, scale);
        QFETCH(int, reach);
        QFETCH(int, depth);
        const QImage file = titleBannerPicture().image.convertToFormat(QImage::Format_RGB32);
        const QImage banner = enlargedBanner(file, scale).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(banner.size(), QSize(int(250 * scale), int(30 * scale)));
        QCOMPARE(banner.devicePixelRatio(), scale);
        const QRgb background = file.pixel(0, 0);
        const QRgb black = qRgb(0, 0, 0);
        const QRgb fill = qRgb(255, 0, 0);
        const double fillShare =
            double(pixelsOf(banner, fill)) / (pixelsOf(file, fill) * scale * scale);
        QVERIFY2(std::abs(fillShare - 1) < 0.05, qPrintable(QString::number(fillShare)));
        for (int y = 0; y < banner.height(); ++y) {
            for (int x = 0; x < banner.width(); ++x) {
                const QRgb pixel = banner.pixel(x, y);
                QVERIFY2(
                    pixel == fill || pixel == black || pixel == background,
                    qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(pixel, 0, 16)));
                if (pixel != fill) {
                    QVERIFY2(
                        (pixel == black) == inRing(banner, fill, {x, y}, reach, depth),
                        qPrintable(QStringLiteral("(%1, %2) is %3 the ring")
                                       .arg(x)
                                       .arg(y)
                                       .arg(pixel == black ? "black outside" : "not black in")));
                }
            }
        }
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

    void faceDrawnForItsScreen_data() {
        QTest::addColumn<qreal>("first");
        QTest::addColumn<int>("firstPip");
        QTest::addColumn<qreal>("second");
        QTest::addColumn<int>("secondPip");
        // A large face's pip is 14 pixels, scaled and rounded to the nearest device pixel.
        QTest::newRow("to a whole scale") << 1.25 << 18 << 1.0 << 14;
        QTest::newRow("to another fractional scale") << 1.25 << 18 << 1.5 << 21;
    }

    // On a screen of a fractional scale a die face is drawn pip by pip, all alike; moved to
    // another screen it is drawn again for that screen's scale, and again on the way back.
    void faceDrawnForItsScreen() {
        QFETCH(qreal, first);
        QFETCH(int, firstPip);
        QFETCH(qreal, second);
        QFETCH(int, secondPip);
        ShownBox shown(screenOfScale(first), dieFacePicture(DieFace::bigsix));
        QVERIFY(pipsAlike(shown.pips(), firstPip));
        shown.moveTo(screenOfScale(second));
        QTRY_COMPARE(shown.box.devicePixelRatioF(), second);
        QVERIFY(pipsAlike(shown.pips(), secondPip));
        shown.moveTo(screenOfScale(first));
        QTRY_COMPARE(shown.box.devicePixelRatioF(), first);
        QVERIFY(pipsAlike(shown.pips(), firstPip));
    }
};

QTEST_MAIN(DieFaceDrawingTest)
#include "DieFaceDrawingTest.moc"
