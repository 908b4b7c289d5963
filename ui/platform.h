// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What the program needs from the system it runs on and the system does not give: the one
// place where the platforms differ.
#pragma once

// Makes the fonts the scheme pictures are drawn in (DejaVu Sans and DejaVu Serif) known to
// the application. Linux has them from its packages and needs nothing here; Windows has
// none of them, so the installer puts them in a fonts folder beside the program, and they
// are added from there for this program only. Call it once the QApplication exists.
void SetUpPlatform();
