#include "ui/app/ProgramIdentity.h"

#include "ui/pictures/Pictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QList>
#include <QTest>

class ProgramIdentityTest : public QObject {
    Q_OBJECT

private slots:
    // Qt must report the name and the version text the version record is written with.
    void versionMatchesTheVersionRecord() {
        setProgramIdentity();
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(ZARVO_VERSION_TEXT));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral(ZARVO_PROGRAM_NAME));
    }

    // Desktops find the program's icon and menu entry through this name, so it must be the
    // installed desktop file's.
    void desktopFileNameIsTheInstalledEntry() {
        setProgramIdentity();
        const QString entry = QStringLiteral(ZARVO_PACKAGING_DIR "/%1.desktop")
                                  .arg(QGuiApplication::desktopFileName());
        QVERIFY2(QFileInfo::exists(entry), qPrintable(entry));
    }

    // The window icon is read from its own copy of the icon's pictures, which must not drift
    // from the .ico file that Windows and the desktop entry show.
    void windowIconShowsTheIconFile() {
        QImageReader reader(QStringLiteral(ZARVO_ASSETS_DIR "/zarvo.ico"));
        QList<QImage> filePictures;
        do {
            filePictures.append(reader.read().convertToFormat(QImage::Format_ARGB32));
        } while (reader.jumpToNextImage());
        QCOMPARE(filePictures.size(), 3);

        const QIcon icon = programIcon();
        QList<QSize> fileSizes;
        for (const QImage& picture : filePictures) {
            if (!fileSizes.contains(picture.size())) {
                fileSizes.append(picture.size());
            }
        }
        QCOMPARE(icon.availableSizes(), fileSizes);
        for (const QSize size : icon.availableSizes()) {
            const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(filePictures.contains(shown),
                     qPrintable(QStringLiteral("the %1 px window icon is none of the file's")
                                    .arg(size.width())));
        }
    }
};

QTEST_MAIN(ProgramIdentityTest)
#include "ProgramIdentityTest.moc"
