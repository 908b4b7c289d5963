// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The application as the window needs it, set up once for the program and its tests.
#pragma once

class QApplication;

// Sets up `app` for the window: the fonts the platform lacks (ui/platform.h), Qt's own
// texts in Russian (ui/qt_translation.h) and the window's accessible interfaces
// (ui/accessible_interfaces.h). Call once, right after making the QApplication and before
// the first window.
void SetUpApplication(QApplication& app);
