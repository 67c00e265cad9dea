#include "ui/Pictures.h"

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

QPixmap dieFacePicture(DieFace face) {
    const std::string_view name = dieFaceName(face);
    return QPixmap(assetPath(
        QStringLiteral(":/faces/%1.bmp")
            .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size())))));
}

QPixmap titleBannerPicture() {
    return QPixmap(assetPath(QStringLiteral(":/title.bmp")));
}

QIcon programIcon() {
    return QIcon(assetPath(QStringLiteral(":/zarvo.ico")));
}
