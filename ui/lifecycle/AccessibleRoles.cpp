#include "ui/lifecycle/AccessibleRoles.h"

#include "ui/controls/ImageBox.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/TextBoxAccessible.h"
#include "ui/lifecycle/ProgramWindow.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* accessibleWithRole(const QString& className, QObject* object) {
    if (className == u"ImageBox") {
        return new QAccessibleWidget(static_cast<ImageBox*>(object), QAccessible::Graphic);
    }
    if (className == u"TextBox") {
        return accessibleTextBox(static_cast<TextBox*>(object));
    }
    if (className == u"ProgramWindow") {
        auto* window = static_cast<ProgramWindow*>(object);
        return new QAccessibleWidget(
            window, window->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWithRole);
        return true;
    }();
    Q_UNUSED(installed);
}
