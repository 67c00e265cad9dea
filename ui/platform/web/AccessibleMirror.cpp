#include "ui/platform/web/AccessibleMirror.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <emscripten.h>
#include <emscripten/bind.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// The mirror is a visually hidden element beside the canvas, at the page's corner, where the
// focus of one of its elements scrolls nothing into view; each node keeps its element by the id
// of the control it mirrors, so that a screen reader's place in it survives an update.
// clang-format off
EM_JS(void, showMirror, (const char* windowsJson), {
    const container = Module["qtContainerElements"][0];
    let mirror = document.getElementById("zarvo-mirror");
    if (!mirror) {
        mirror = document.createElement("div");
        mirror.id = "zarvo-mirror";
        mirror.style.cssText = "position: absolute; left: 0; top: 0; width: 1px; height: 1px; " +
            "overflow: hidden; " +
            "clip-path: inset(50%); white-space: nowrap;";
        container.appendChild(mirror);
    }
    const act = (id, action, text) => Module["zarvoMirrorAct"](id, action, text || "");
    function make(node) {
        let element;
        switch (node.role) {
        case "window":
        case "dialog":
        case "group":
            element = document.createElement("div");
            element.setAttribute("role", node.role === "window" ? "group" : node.role);
            if (node.role === "dialog") {
                element.setAttribute("aria-modal", "true");
            }
            break;
        case "button":
            element = document.createElement("button");
            element.type = "button";
            element.addEventListener("click", () => act(node.id, "press"));
            break;
        case "radio":
            element = document.createElement("input");
            element.type = "radio";
            element.addEventListener("click", (event) => {
                event.preventDefault();
                act(node.id, "press");
            });
            break;
        case "textbox":
            element = document.createElement("input");
            element.type = "text";
            element.addEventListener("input", () => act(node.id, "text", element.value));
            break;
        default:
            element = document.createElement("p");
        }
        // The program's focus follows the mirror's, so that neither takes it from the other.
        if (element.tagName !== "P" && element.tagName !== "DIV") {
            element.addEventListener("focus", () => act(node.id, "focus"));
        }
        element.dataset.id = node.id;
        element.dataset.role = node.role;
        return element;
    }
    function update(parent, nodes) {
        const kept = new Map([...parent.children].map((child) => [child.dataset.id, child]));
        nodes.forEach((node, index) => {
            let element = kept.get(node.id);
            if (!element || element.dataset.role !== node.role) {
                element = make(node);
            }
            kept.delete(node.id);
            if (parent.children[index] !== element) {
                parent.insertBefore(element, parent.children[index] || null);
            }
            const label = node.description ? node.description + ": " + node.name : node.name;
            if (node.role === "textbox") {
                element.setAttribute("aria-label", node.name);
                if (element.value !== node.value && document.activeElement !== element) {
                    element.value = node.value;
                }
            } else if (node.role === "radio") {
                element.setAttribute("aria-label", label);
                element.checked = node.checked;
            } else if (node.children) {
                element.setAttribute("aria-label", label);
                update(element, node.children);
            } else if (element.textContent !== label) {
                element.textContent = label;
            }
            // What the program writes into a described text (the bankroll, the message, the
            // dice) is read out as it changes.
            if (node.role === "text" && node.description) {
                element.setAttribute("aria-live", "polite");
            }
            element.disabled = node.disabled;
            element.inert = node.blocked;
            if (node.focused && mirror.contains(document.activeElement) &&
                document.activeElement !== element && element.tabIndex >= 0 &&
                element.tagName !== "P") {
                element.focus();
            }
        });
        kept.forEach((element) => element.remove());
    }
    update(mirror, JSON.parse(UTF8ToString(windowsJson)));
});
// clang-format on

// The controls the mirror shows now, by the id it knows them by.
QHash<QString, QPointer<QObject>>& mirrored() {
    static QHash<QString, QPointer<QObject>> objects;
    return objects;
}

QString roleName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Window:
        return QStringLiteral("window");
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::Grouping:
        return QStringLiteral("group");
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    default:
        return QStringLiteral("text");
    }
}

QJsonObject describe(QAccessibleInterface* node, bool blocked) {
    const QAccessible::State state = node->state();
    const QString id = QString::number(reinterpret_cast<quintptr>(node->object()));
    mirrored().insert(id, node->object());
    QJsonObject described{{"id", id},
                          {"role", roleName(node->role())},
                          {"name", node->text(QAccessible::Name)},
                          {"description", node->text(QAccessible::Description)},
                          {"value", node->text(QAccessible::Value)},
                          {"checked", bool(state.checked)},
                          {"focused", bool(state.focused)},
                          {"disabled", bool(state.disabled)},
                          {"blocked", blocked}};
    if (node->childCount() > 0) {
        QJsonArray children;
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface* child = node->child(index);
            if (child != nullptr && !child->state().invisible) {
                children.append(describe(child, false));
            }
        }
        described.insert("children", children);
    }
    return described;
}

void refresh() {
    mirrored().clear();
    const QWidget* modal = QApplication::activeModalWidget();
    QJsonArray windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(window);
        if (window->isVisible() && node != nullptr) {
            windows.append(describe(node, modal != nullptr && window != modal));
        }
    }
    showMirror(QJsonDocument(windows).toJson(QJsonDocument::Compact).constData());
}

// A press, the focus or a text from the mirror, done on the control it mirrors.
void act(std::string id, std::string action, std::string text) {
    QObject* object = mirrored().value(QString::fromStdString(id));
    QAccessibleInterface* node =
        object != nullptr ? QAccessible::queryAccessibleInterface(object) : nullptr;
    if (node == nullptr || node->state().disabled) {
        return;
    }
    if (action == "press" && node->actionInterface() != nullptr) {
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return;
    }
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->setFocus(Qt::OtherFocusReason);
    }
    if (action == "text") {
        node->setText(QAccessible::Value, QString::fromStdString(text));
    }
}

// Each change the toolkit tells accessibility of (a text, a name, a state, the focus, a window
// shown or hidden) schedules one refresh of the mirror; the caret's blink, of which it tells
// nothing, costs the mirror nothing.
void scheduleRefresh(QAccessibleEvent*) {
    static bool pending = false;
    if (!pending) {
        pending = true;
        QTimer::singleShot(0, qApp, [] {
            pending = false;
            refresh();
        });
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(zarvo_accessible_mirror) {
    emscripten::function("zarvoMirrorAct", &act);
}

void keepAccessibleMirror() {
    static const bool kept = [] {
        // The toolkit tells of changes only while a platform's accessibility is active, which
        // in the browser only the mirror is.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(scheduleRefresh);
        return true;
    }();
    Q_UNUSED(kept);
}
