// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What a screen reader and voice control get of the window's controls: their names and
// descriptions (their roles and interfaces: ui/accessible_interfaces.h).
#pragma once

#include "core/buckling.h"
#include "window_facts/section_view.h"

#include <span>
#include <string_view>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace accessibility {

// The controls of a Form1 that are named, by pointer. None may be null.
struct WindowControls {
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

// Follows the section box's `view`: its two boxes (txtDiamInert, txtThick) are named for
// what they now hold, and the section box by the view's heading.
void NameSectionInputs(const section_view::View& view, QWidget* sectionBox,
                       std::span<QLineEdit* const, 2> boxes);

// The result box's name carries the unit of the result it shows.
void NameResult(QLineEdit* result, std::string_view unit);

} // namespace accessibility
