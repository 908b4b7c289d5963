// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The bells on Windows: QApplication::beep plays the system's sound, which the tests
// have no way to hear, so none is counted and the tests check the texts alone.
#include "tests/x11_bells.h"

X11Bells::X11Bells() = default;

X11Bells::~X11Bells() = default;

int X11Bells::Take() {
    return 0;
}
