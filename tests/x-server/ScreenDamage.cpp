#include "ScreenDamage.h"

#include <X11/Xlibint.h>
#include <X11/extensions/damageproto.h>
#include <cstring>

// The DAMAGE requests, spoken on Xlib's connection as libXdamage does it, whose headers Debian
// keeps in a package of their own; the protocol's are at hand.

namespace {

// A report as Xlib hands it on: XAnyEvent's fields, then the damaged area.
struct DamageReport {
    int type;
    unsigned long serial;
    Bool send_event;
    Display* display;
    Drawable drawable;
    short x, y;
    unsigned short width, height;
};
static_assert(sizeof(DamageReport) <= sizeof(XEvent));

Bool toReport(Display* display, XEvent* event, xEvent* wire) {
    xDamageNotifyEvent notify;
    std::memcpy(&notify, wire, sizeof notify);
    DamageReport report{};
    report.type = notify.type & 0x7f;
    report.serial = _XSetLastRequestRead(display, reinterpret_cast<xGenericReply*>(wire));
    report.send_event = (notify.type & 0x80) != 0;
    report.display = display;
    report.drawable = notify.drawable;
    report.x = notify.area.x;
    report.y = notify.area.y;
    report.width = notify.area.width;
    report.height = notify.area.height;
    std::memcpy(static_cast<void*>(event), &report, sizeof report);
    return True;
}

} // namespace

int reportScreenDamage(Display* display) {
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    if (XQueryExtension(display, DAMAGE_NAME, &opcode, &eventBase, &errorBase) == 0) {
        return -1;
    }
    XESetWireToEvent(display, eventBase + XDamageNotify, toReport);
    LockDisplay(display);
    // The server takes no other request of the extension before this one.
    auto* version = static_cast<xDamageQueryVersionReq*>(
        _XGetRequest(display, X_DamageQueryVersion, sz_xDamageQueryVersionReq));
    version->reqType = static_cast<CARD8>(opcode);
    version->damageReqType = X_DamageQueryVersion;
    version->majorVersion = DAMAGE_MAJOR;
    version->minorVersion = DAMAGE_MINOR;
    xDamageQueryVersionReply reply{};
    const bool answered = _XReply(display, reinterpret_cast<xReply*>(&reply), 0, xFalse) != 0;
    if (answered) {
        // Every drawing reported as it is done, into the root or any window on it.
        auto* create = static_cast<xDamageCreateReq*>(
            _XGetRequest(display, X_DamageCreate, sz_xDamageCreateReq));
        create->reqType = static_cast<CARD8>(opcode);
        create->damageReqType = X_DamageCreate;
        create->damage = static_cast<CARD32>(XAllocID(display));
        create->drawable = static_cast<CARD32>(DefaultRootWindow(display));
        create->level = XDamageReportRawRectangles;
    }
    UnlockDisplay(display);
    if (!answered) {
        return -1;
    }
    XSync(display, False);
    return eventBase + XDamageNotify;
}

QRect damagedArea(const XEvent& event) {
    DamageReport report{};
    std::memcpy(&report, &event, sizeof report);
    return {report.x, report.y, report.width, report.height};
}
