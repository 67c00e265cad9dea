#include "ui/ProgramIdentity.h"

#include <QApplication>
#include <QFileInfo>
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
};

QTEST_MAIN(ProgramIdentityTest)
#include "ProgramIdentityTest.moc"
