// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

// The main window's font for a desktop font `desktop`: the same font one step smaller, as
// the window's layout was drawn for an 8-point font. Its family stays as the desktop
// names it, so that a generic name such as "Sans Serif" lets the user's font configuration
// choose a face for each writing system, Cyrillic included.
QFont WindowFont(const QFont& desktop);
