// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "tests/x11_bells.h"

#include <QGuiApplication>

// After Qt's headers: Xlib's macros (KeyPress, None, Bool...) would break them.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>

X11Bells::X11Bells() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return;
    }
    application_ = x11->connection();
    listener_ = XOpenDisplay(nullptr); // the application's display, named by DISPLAY
    int opcode = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (listener_ == nullptr ||
        !XkbQueryExtension(listener_, &opcode, &xkbEvent_, &error, &major, &minor) ||
        !XkbSelectEvents(listener_, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)) {
        if (listener_ != nullptr) {
            XCloseDisplay(listener_);
        }
        listener_ = nullptr;
        return;
    }
    XSync(listener_, False);
}

X11Bells::~X11Bells() {
    if (listener_ != nullptr) {
        XCloseDisplay(listener_);
    }
}

int X11Bells::Take() {
    if (listener_ == nullptr) {
        return 0;
    }
    // The server answers the application after it has done all the application asked
    // before, its bells included; it answers us after it has told us of them.
    std::free(xcb_get_input_focus_reply(application_, xcb_get_input_focus(application_), nullptr));
    XSync(listener_, False);
    int bells = 0;
    while (XPending(listener_) > 0) {
        XkbEvent event;
        XNextEvent(listener_, &event.core);
        if (event.type == xkbEvent_ && event.any.xkb_type == XkbBellNotify) {
            ++bells;
        }
    }
    return bells;
}
