#include "ui/platform/linux/WindowStates.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTest>

// On Wayland Qt draws the caption bar QT_WAYLAND_DECORATION names; a name no plugin answers to
// makes it warn and take whichever plugin it finds first.
class CaptionBarOfferTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheProgramsCaptionBar() {
        qunsetenv("QT_WAYLAND_DECORATION");
        offerCaptionBar();
        const QJsonArray keys = QPluginLoader(QStringLiteral(ZARVO_CAPTION_BAR_PLUGIN))
                                    .metaData()
                                    .value(QStringLiteral("MetaData"))
                                    .toObject()
                                    .value(QStringLiteral("Keys"))
                                    .toArray();
        const QString named = qEnvironmentVariable("QT_WAYLAND_DECORATION");
        QVERIFY2(keys.contains(named),
                 qPrintable(QStringLiteral("the program names '%1', its "
                                           "caption bar answers to %2")
                                .arg(named, keys.toVariantList().value(0).toString())));
    }

    // A caption bar the user names is the one drawn.
    void keepsTheUsersCaptionBar() {
        qputenv("QT_WAYLAND_DECORATION", "bradient");
        offerCaptionBar();
        QCOMPARE(qEnvironmentVariable("QT_WAYLAND_DECORATION"), QStringLiteral("bradient"));
    }
};

QTEST_GUILESS_MAIN(CaptionBarOfferTest)
#include "CaptionBarOfferTest.moc"
