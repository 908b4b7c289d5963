// Runs the window tests on a real QApplication set up as the program sets up its own,
// headless unless told otherwise.
#include "ui/qt_translation.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstallQtRussian(app);
    return RUN_ALL_TESTS();
}
