// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/accessible_interfaces.h"
#include "ui/main_window.h"
#include "ui/platform.h"
#include "ui/qt_translation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpPlatform();
    InstallQtRussian(app);
    // Before the first window: an interface once made for a control is kept.
    accessibility::InstallInterfaces();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KRAVELON_APP_ID));
    Form1 window;
    window.show();
    return app.exec();
}
