// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/application.h"

#include "ui/accessible_interfaces.h"
#include "ui/platform.h"
#include "ui/qt_translation.h"

#include <QApplication>

void SetUpApplication(QApplication& app) {
    SetUpPlatform();
    InstallQtRussian(app);
    // Before the first window: an interface once made for a control is kept.
    accessibility::InstallInterfaces();
}
