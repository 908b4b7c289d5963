// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/main_window.h"
#include "ui/platform.h"
#include "ui/qt_translation.h"

#include <QApplication>
#include <QThreadPool>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpPlatform();
    InstallQtRussian(app);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KRAVELON_APP_ID));
    // Qt's raster engine splits a fill of about 100 rows or more over the global thread
    // pool, and the ten tall scheme buttons are painted that way: the first paint started
    // a thread a core and waited on them, longer than the painting took. The program has
    // no other use for the pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    Form1 window;
    window.show();
    return app.exec();
}
