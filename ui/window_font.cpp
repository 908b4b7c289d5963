// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/window_font.h"

QFont WindowFont(const QFont& desktop) {
    QFont font = desktop;
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 8 / 9);
    } else {
        font.setPixelSize(font.pixelSize() * 8 / 9);
    }
    return font;
}
