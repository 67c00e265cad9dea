#include "ui/pictures/Pictures.h"

#include "ui/pictures/BannerEnlargement.h"
#include "ui/pictures/FaceEnlargement.h"

#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <array>
#include <cstddef>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static QString assetPath(const QString& path) {
    // The resources live in a static library: without this call the linker would drop them.
    static const bool registered = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    Q_UNUSED(registered);
    return path;
}

namespace {

// Without auto-detection the reader of the named format takes the file at once, instead of
// every image-format plugin being loaded to ask it first, which slowed the start noticeably.
void readOnlyAs(QImageReader& reader, const char* format) {
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

// Held in the format the windows are drawn in, so that drawing a picture copies its pixels
// rather than converting them again at every paint.
QImage loadImage(const QString& path) {
    QImageReader reader(assetPath(path));
    readOnlyAs(reader, "BMP");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

QString valueInWords(int value) {
    static const QStringList words{QStringLiteral("one"),   QStringLiteral("two"),
                                   QStringLiteral("three"), QStringLiteral("four"),
                                   QStringLiteral("five"),  QStringLiteral("six")};
    return words.at(value - 1);
}

} // namespace

Picture dieFacePicture(DieFace face) {
    // Each read once for the run, for every table after the first to share, and for the boxes to
    // know a face by its image (ImageBox.cpp).
    static std::array<QImage, allDieFaces.size()> images;
    QImage& image = images[static_cast<std::size_t>(face)];
    if (image.isNull()) {
        const std::string_view name = dieFaceName(face);
        image =
            loadImage(QStringLiteral(":/faces/%1.bmp")
                          .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size()))));
    }
    return {image, valueInWords(dieFaceValue(face)), enlargedFace};
}

Picture titleBannerPicture() {
    // Read once for the run, as the faces are.
    static const QImage image = loadImage(QStringLiteral(":/title.bmp"));
    return {image, QStringLiteral("Zarvo"), enlargedBanner};
}

QIcon programIcon() {
    // Made once for the run: the toolkit caches each icon's pictures for the window system under
    // the icon's own key until the program ends, so an icon made for every table would leave its
    // pictures behind at each close of a table.
    static const QIcon icon = [] {
        QIcon made;
        for (const char* picture :
             {"zarvo_32x32_2colours", "zarvo_32x32_16colours", "zarvo_16x16_16colours"}) {
            QImageReader reader(
                assetPath(QStringLiteral(":/icon/%1.xpm").arg(QLatin1String(picture))));
            readOnlyAs(reader, "XPM");
            made.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return made;
    }();
    return icon;
}
