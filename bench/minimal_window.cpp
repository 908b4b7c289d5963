// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The yardstick for the start-up benchmark: the least a Qt Widgets program of the
// calculator's size can do, a fixed 719 x 471 window with a few ordinary controls.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(719, 471);

    auto* caption = new QLabel(QStringLiteral("Length, mm"), &window);
    caption->setGeometry(544, 40, 145, 25);
    auto* length = new QLineEdit(&window);
    length->setGeometry(544, 72, 145, 25);
    auto* material = new QComboBox(&window);
    material->addItems({QStringLiteral("Steel"), QStringLiteral("Copper")});
    material->setGeometry(368, 16, 137, 21);
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window);
        button->setGeometry(8 + 120 * i, 432, 105, 33);
    }
    auto* result = new QLineEdit(&window);
    result->setGeometry(240, 432, 161, 25);

    window.show();
    return app.exec();
}
