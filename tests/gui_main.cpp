// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Runs the window tests on a real QApplication set up as the program sets up its own,
// headless unless told otherwise.
//
// --env=NAME=VALUE sets a variable before the application reads its environment: the
// tests that CTest discovers carry one ENVIRONMENT entry at most, so a run under another
// locale names its variables on the command line.
#include "ui/application.h"

#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char** argv) {
    constexpr const char kEnv[] = "--env=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kEnv, sizeof kEnv - 1) == 0) {
            const QByteArray setting(argv[i] + sizeof kEnv - 1);
            const qsizetype equals = setting.indexOf('=');
            qputenv(setting.left(equals).constData(), setting.mid(equals + 1));
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    SetUpApplication(app);
    return RUN_ALL_TESTS();
}
