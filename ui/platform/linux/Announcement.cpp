#include "ui/platform/Announcement.h"

#include <QAccessibleWidget>
#include <QWidget>

// Orca 43 speaks a label's change only while the label has the focus, Qt 6.4's AT-SPI bridge
// has no live-region attributes nor announcements, and Orca's live regions are for web pages
// alone. What Orca does speak wherever the focus is, and keeps in its list of notifications, is
// a notification that shows: each window keeps one, never drawn, named after the latest news,
// and every announcement shows it anew.
namespace {

const QString noticeName = QStringLiteral("announcement");

QAccessibleInterface* noticeAccessible(const QString& className, QObject* object) {
    if (className == u"QWidget" && object->objectName() == noticeName) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

QWidget& notice(QWidget& window) {
    static const bool installed = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    if (auto* kept = window.findChild<QWidget*>(noticeName, Qt::FindDirectChildrenOnly)) {
        return *kept;
    }
    auto* made = new QWidget(&window);
    made->setObjectName(noticeName);
    made->hide();
    return *made;
}

} // namespace

void announce(QWidget& window, const QString& news) {
    QWidget& shown = notice(window);
    shown.setAccessibleName(news);
    QAccessibleEvent show(&shown, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&show);
}
