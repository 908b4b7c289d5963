// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The window's pictures, sharp on every screen: the ten scheme pictures and the window
// icon, each shown at the device pixel ratio of the screen it is painted on.
//
// At ratio 1 they are the committed pictures of assets/, kept in the resources as plain
// pixels (the PNGs' own, in PGM and PPM files), so that no paint decompresses them; at any
// other ratio they are drawn for it, by the drawing that made assets/, when first painted
// there, and kept. A window moved to a screen of another ratio is painted anew by Qt and
// so gets pictures drawn for that screen.
#pragma once

#include <QIcon>

class QPushButton;

// Puts the picture of scheme `scheme` (0..9) on `button`: 65 x 300 logical pixels, centred,
// on whole device pixels and unscaled at every ratio, also where the picture's rounded
// device size and the button's place do not fall on whole pixels of the logical grid.
void ShowSchemePicture(QPushButton* button, int scheme);

// The window icon: 32 x 32 logical pixels, the 16-colour picture at ratio 1.
QIcon WindowIcon();
