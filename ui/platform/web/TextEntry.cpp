#include "ui/platform/web/TextEntry.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QWidget>
#include <algorithm>
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

using emscripten::val;

// The hidden field, made in the program's container beside its canvas: the page holds no other
// text field, and the browser then keeps it off the page's tab order (tabIndex -1). A font of
// 16 px keeps a phone from zooming into it; it stands over the text box it serves.
// clang-format off
EM_JS(void, makeTextEntry, (), {
    const container = Module["qtContainerElements"][0];
    const canvas = container.querySelector("canvas");
    const entry = document.createElement("input");
    entry.type = "text";
    entry.id = "zarvo-text-entry";
    entry.tabIndex = -1;
    entry.autocomplete = "off";
    entry.spellcheck = false;
    entry.setAttribute("autocapitalize", "off");
    entry.setAttribute("autocorrect", "off");
    entry.style.cssText = "position: absolute; left: 0; top: 0; width: 1px; height: 1px; " +
        "opacity: 0; border: 0; padding: 0; margin: 0; font-size: 16px; pointer-events: none;";
    // Hidden from a screen reader but while it holds the focus, named then for its text box.
    entry.setAttribute("aria-hidden", "true");
    entry.addEventListener("focus", () => entry.removeAttribute("aria-hidden"));
    entry.addEventListener("blur", () => entry.setAttribute("aria-hidden", "true"));
    container.appendChild(entry);
    let touched = false;
    canvas.addEventListener("pointerdown", (event) => {
        touched = event.pointerType !== "mouse";
    }, true);
    canvas.addEventListener("pointerup", (event) => {
        if (touched && Module["zarvoTapsText"](event.offsetX, event.offsetY)) {
            entry.focus({ preventScroll: true });
            Module["zarvoMirrorText"]();
        }
    }, true);
    entry.addEventListener("input", (event) => Module["zarvoEnterText"](event.isComposing));
    // Typed text comes as input; what is no text goes on to the program as from the canvas.
    function forward(event) {
        if (event.isComposing || event.keyCode === 229 ||
            (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey)) {
            return;
        }
        const copy = new KeyboardEvent(event.type, event);
        canvas.dispatchEvent(copy);
        if (copy.defaultPrevented) {
            event.preventDefault();
        }
        Module["zarvoMirrorText"]();
    }
    entry.addEventListener("keydown", forward);
    entry.addEventListener("keyup", forward);
});
// clang-format on

val entry() {
    return val::global("document").call<val>("getElementById", std::string("zarvo-text-entry"));
}

bool entryHasFocus() {
    const val field = entry();
    return !field.isNull() && val::global("document")["activeElement"] == field;
}

QVariant ask(QObject* focus, Qt::InputMethodQuery what) {
    QInputMethodQueryEvent query(what);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(what);
}

// The object with the keyboard focus where it takes text.
QObject* textFocus() {
    QObject* focus = QGuiApplication::focusObject();
    return focus != nullptr && ask(focus, Qt::ImEnabled).toBool() ? focus : nullptr;
}

// Whether a tap at the desktop's point (the canvas's own pixels) falls on a text box that the tap
// can reach.
bool tapsText(int x, int y) {
    const QWidget* widget = QApplication::widgetAt(x, y);
    const QWidget* modal = QApplication::activeModalWidget();
    return widget != nullptr && widget->isEnabled() &&
           widget->testAttribute(Qt::WA_InputMethodEnabled) &&
           (modal == nullptr || widget->window() == modal);
}

// The text box's text, cursor and selection into the field, and the field over the box.
void mirrorText() {
    QObject* focus = textFocus();
    if (focus == nullptr || !entryHasFocus()) {
        return;
    }
    val field = entry();
    field.set("value", ask(focus, Qt::ImSurroundingText).toString().toStdString());
    const int cursor = ask(focus, Qt::ImCursorPosition).toInt();
    const int anchor = ask(focus, Qt::ImAnchorPosition).toInt();
    field.call<void>("setSelectionRange", std::min(cursor, anchor), std::max(cursor, anchor));
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focus)) {
        field.call<void>("setAttribute", std::string("aria-label"),
                         accessible->text(QAccessible::Name).toStdString());
    }
    if (const auto* widget = qobject_cast<QWidget*>(focus)) {
        const QRect box(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        val style = field["style"];
        style.set("left", std::to_string(box.left()) + "px");
        style.set("top", std::to_string(box.top()) + "px");
        style.set("width", std::to_string(box.width()) + "px");
        style.set("height", std::to_string(box.height()) + "px");
    }
}

// What the field holds now replaces the text box's text, its cursor and selection with it. A
// text the box refuses is put back into the field, unless an input method is still composing
// there.
void enterText(bool composing) {
    QObject* focus = textFocus();
    if (focus == nullptr) {
        return;
    }
    const val field = entry();
    const QString text = QString::fromStdString(field["value"].as<std::string>());
    const int start = field["selectionStart"].as<int>();
    const int end = field["selectionEnd"].as<int>();
    const int cursor = ask(focus, Qt::ImCursorPosition).toInt();
    const int length = static_cast<int>(ask(focus, Qt::ImSurroundingText).toString().size());
    QInputMethodEvent change(QString(),
                             {{QInputMethodEvent::Selection, start, end - start, QVariant()}});
    change.setCommitString(text, -cursor, length);
    QCoreApplication::sendEvent(focus, &change);
    if (!composing && ask(focus, Qt::ImSurroundingText).toString() != text) {
        mirrorText();
    }
}

// Once the focus has left the text box, the canvas takes the keys again.
void followFocus() {
    if (!entryHasFocus()) {
        return;
    }
    if (textFocus() == nullptr) {
        val container = entry()["parentElement"];
        container.call<val>("querySelector", std::string("canvas")).call<void>("focus");
    } else {
        mirrorText();
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(zarvo_text_entry) {
    emscripten::function("zarvoTapsText", &tapsText);
    emscripten::function("zarvoMirrorText", &mirrorText);
    emscripten::function("zarvoEnterText", &enterText);
}

void keepTextEntry() {
    static const bool made = [] {
        makeTextEntry();
        QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, followFocus);
        return true;
    }();
    Q_UNUSED(made);
}
