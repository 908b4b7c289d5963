// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The bells a user hears from the X server the tests' window is on.
#pragma once

struct _XDisplay;
struct xcb_connection_t;

// Counts the bells rung on the application's X server, as QApplication::beep rings them
// there. On a platform without an X server there is nothing to hear and nothing counted.
class X11Bells {
public:
    X11Bells();
    ~X11Bells();
    X11Bells(const X11Bells&) = delete;
    X11Bells& operator=(const X11Bells&) = delete;

    // Whether the application is on an X server that reports its bells.
    bool Counted() const { return listener_ != nullptr; }
    // The bells rung since the last call, or since this was made.
    int Take();

private:
    xcb_connection_t* application_ = nullptr; // the connection the window rings through
    _XDisplay* listener_ = nullptr;           // one of our own, told of every bell
    int xkbEvent_ = 0;
};
