#include "TestProgram.h"
#include "ui/windows/TableWindow.h"

#include <QLabel>
#include <QTest>

namespace {

// The controls that show, each with its place in the window's client area.
QList<std::pair<QWidget*, QRect>> shownControls(QWidget& window) {
    QList<std::pair<QWidget*, QRect>> shown;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&window) && child->parentWidget() == &window) {
            shown.append({child, child->geometry()});
        }
    }
    return shown;
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void windows_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("table") << "zarvo1";
        QTest::newRow("splash") << "Title";
        QTest::newRow("About") << "about";
        QTest::newRow("Quit") << "quit";
    }

    // Fixed client sizes, and only the table may be minimized; none can be maximized. The
    // titles and the sizes themselves are the layout table's (LayoutTableTest).
    void windows() {
        QFETCH(QString, window);
        TestProgram program;
        ProgramWindow& loaded = program.load(window);
        QCOMPARE(loaded.objectName(), window);
        QCOMPARE(loaded.minimumSize(), loaded.size());
        QCOMPARE(loaded.maximumSize(), loaded.size());
        QCOMPARE(loaded.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), window == u"zarvo1");
        QVERIFY(!loaded.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(loaded.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    void captionsFitTheirLabels_data() { windows_data(); }

    // No caption is cut off or wraps onto a line its label has no room for.
    void captionsFitTheirLabels() {
        QFETCH(QString, window);
        TestProgram program;
        for (const QLabel* label : program.load(window).findChildren<QLabel*>()) {
            const QRect room = label->contentsRect();
            const QRect needed =
                QFontMetrics(label->font())
                    .boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
            QVERIFY2(room.contains(needed), qPrintable(label->objectName()));
        }
    }

    void shownControlsStayInside_data() { windows_data(); }

    void shownControlsStayInside() {
        QFETCH(QString, window);
        TestProgram program;
        ProgramWindow& loaded = program.load(window);
        for (const auto& [control, place] : shownControls(loaded)) {
            QVERIFY2(loaded.rect().contains(place), qPrintable(control->objectName()));
        }
    }

    void tableControlsDoNotOverlap() {
        TestProgram program;
        const auto shown = shownControls(program.windows.zarvo1.load());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                QVERIFY2(!shown[i].second.intersects(shown[j].second),
                         qPrintable(shown[i].first->objectName() + " and " +
                                    shown[j].first->objectName()));
            }
        }
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
