// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Prints the font that the desktop's settings give a Qt program, as "Family 10pt" or
// "Family 14px": the start-up benchmarks check with it that a desktop font configuration
// really reached Qt before they time anything under it.
#include <QFont>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QFont font = QGuiApplication::font();
    if (font.pointSizeF() > 0) {
        std::printf("%s %gpt\n", qPrintable(font.family()), font.pointSizeF());
    } else {
        std::printf("%s %dpx\n", qPrintable(font.family()), font.pixelSize());
    }
    return 0;
}
