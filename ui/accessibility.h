// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What a screen reader and voice control get of the window: names, roles and the texts
// of captions.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace accessibility {

// Installs the program's own accessible interfaces, once: the window as a frame named by
// its title, the section box as a panel, the material box named "Материал" whatever row
// is chosen, and captions that offer their text as text. Call before the window exists.
void InstallInterfaces();

// Names the controls of `window` (a Form1) the way a sighted user reads them: a button
// by its caption, a box by the caption beside it, a scheme button by what its picture
// shows.
void NameControls(QWidget* window);

// Follows a change of section kind: the shared box's name says what it now holds, and
// the section box is named by its new `heading`.
void NameSectionInputs(QWidget* window, bool tube, const QString& heading);

// The result box's name carries the unit of the result it shows.
void NameResult(QLineEdit* result, const QString& unit);

} // namespace accessibility
