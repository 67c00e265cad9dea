#include "ui/ProgramIdentity.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>

class ProgramIdentityTest : public QObject {
    Q_OBJECT

private slots:
    // The version record's texts read "1.00"; Qt must report the same.
    void versionMatchesTheVersionRecord() {
        setProgramIdentity();
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Zarvo"));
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
