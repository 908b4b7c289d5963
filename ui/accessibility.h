// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What a screen reader and voice control get of the window's controls: their names and
// descriptions (their roles and interfaces: ui/accessible_interfaces.h).
#pragma once

#include "core/buckling.h"

#include <QString>

#include <span>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace accessibility {

// The controls of a Form1 that are named, by pointer. None may be null.
struct WindowControls {
    QWidget* sectionBox;
    QLabel* sectionHeading;
    QLineEdit* diamInert;
    QLineEdit* thick;
    QComboBox* material;
    QLineEdit* modulus;
    QLineEdit* length;
    std::span<QPushButton* const, buckling::SchemeCount> schemeButtons;
    QLineEdit* result;
    QPushButton* help;
};

// Names the controls the way a sighted user reads them: a button by its caption, a box
// by the caption beside it, a scheme button by what its picture shows, the material box's
// list as the list of materials.
void NameControls(const WindowControls& controls);

// Follows a change of section kind: the shared box `diamInert` is named for what it now
// holds, and the section box is named by its new `heading`.
void NameSectionInputs(QLineEdit* diamInert, QWidget* sectionBox, bool tube,
                       const QString& heading);

// The result box's name carries the unit of the result it shows.
void NameResult(QLineEdit* result, const QString& unit);

} // namespace accessibility
