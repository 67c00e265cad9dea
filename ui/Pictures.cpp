#include "ui/Pictures.h"

#include <QImage>
#include <QImageReader>
#include <QStringList>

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

QPixmap loadPixmap(const QString& path) {
    // Without auto-detection Qt's own BMP reader takes the file at once, instead of loading
    // every image-format plugin to ask it first, which slowed the start noticeably.
    QImageReader reader(assetPath(path), "BMP");
    reader.setAutoDetectImageFormat(false);
    // On a display of fewer colours a dithered face would no longer be its file pixel for pixel.
    return QPixmap::fromImage(reader.read(), Qt::ThresholdDither | Qt::AvoidDither);
}

QString valueInWords(int value) {
    static const QStringList words{QStringLiteral("one"),   QStringLiteral("two"),
                                   QStringLiteral("three"), QStringLiteral("four"),
                                   QStringLiteral("five"),  QStringLiteral("six")};
    return words.at(value - 1);
}

} // namespace

Picture dieFacePicture(DieFace face) {
    const std::string_view name = dieFaceName(face);
    return {loadPixmap(QStringLiteral(":/faces/%1.bmp")
                           .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size())))),
            valueInWords(dieFaceValue(face)), true};
}

Picture titleBannerPicture() {
    return {loadPixmap(QStringLiteral(":/title.bmp")), QStringLiteral("Zarvo")};
}

QIcon programIcon() {
    return QIcon(assetPath(QStringLiteral(":/zarvo.ico")));
}
