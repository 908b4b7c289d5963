// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The yardstick for the start-up benchmark: the least a Qt Widgets program of the
// calculator's size can do, a fixed 719 x 471 window with a few ordinary controls.
//
//   minimal_window [--russian]
//
// With --russian the same window also pays what no window of the calculator's kind can
// leave out, and nothing more: the calculator's window font, a step below the desktop's,
// and its captions in Russian, which the user's font configuration may give a face of its
// own. Measured against the plain window, it tells how much of the calculator's start-up
// goes there and how much is its own.
#include "ui/window_font.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool russian = QApplication::arguments().contains(QStringLiteral("--russian"));
    const auto text = [russian](const char* english, const char* inRussian) {
        return QString::fromUtf8(russian ? inRussian : english);
    };
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(719, 471);
    if (russian) {
        window.setFont(WindowFont(window.font()));
    }

    auto* caption = new QLabel(text("Length, mm", "Длина, мм"), &window);
    caption->setGeometry(544, 40, 145, 25);
    auto* length = new QLineEdit(&window);
    length->setGeometry(544, 72, 145, 25);
    auto* material = new QComboBox(&window);
    material->addItems({text("Steel", "Сталь"), text("Copper", "Медь")});
    material->setGeometry(368, 16, 137, 21);
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(text("Button %1", "Кнопка %1").arg(i + 1), &window);
        button->setGeometry(8 + 120 * i, 432, 105, 33);
    }
    auto* result = new QLineEdit(&window);
    result->setGeometry(240, 432, 161, 25);

    window.show();
    return app.exec();
}
