// Writes the hicolor theme icons of the desktop entry from the program icon: each size is the
// icon's nearest image scaled by whole factors without smoothing, so the pixel art stays crisp.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <cstdio>

namespace {

QList<QImage> readAllImages(const QString& path) {
    QImageReader reader(path);
    QList<QImage> images;
    do {
        QImage image = reader.read();
        if (!image.isNull()) {
            images.append(image.convertToFormat(QImage::Format_ARGB32));
        }
    } while (reader.jumpToNextImage());
    return images;
}

// The image with the most colours among those whose size divides the wanted size.
QImage sourceFor(const QList<QImage>& images, int size) {
    QImage best;
    for (const QImage& image : images) {
        if (size % image.width() != 0) {
            continue;
        }
        const bool larger = best.isNull() || image.width() > best.width();
        const bool sameSizeRicher = !best.isNull() && image.width() == best.width() &&
                                    image.colorCount() >= best.colorCount();
        if (larger || sameSizeRicher) {
            best = image;
        }
    }
    return best;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: zarvo_hicolor ICON.ico OUTDIR NAME [SIZE...]\n");
        return 2;
    }
    const QList<QImage> images = readAllImages(QString::fromLocal8Bit(argv[1]));
    if (images.isEmpty()) {
        std::fprintf(stderr, "zarvo_hicolor: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        const QImage source = sourceFor(images, size);
        if (source.isNull()) {
            std::fprintf(stderr, "zarvo_hicolor: no image divides %d\n", size);
            return 1;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        QDir().mkpath(dir);
        const QImage scaled =
            source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!scaled.save(QStringLiteral("%1/%2.png").arg(dir, name))) {
            std::fprintf(stderr, "zarvo_hicolor: cannot write %d px icon\n", size);
            return 1;
        }
    }
    return 0;
}
