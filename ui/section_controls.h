// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The controls of the section box, classes of their own so that screen readers are given
// what they are (ui/accessible_interfaces.cpp picks each interface by class).
#pragma once

#include <QFrame>
#include <QPushButton>

// The box that groups the section's controls: a panel to a screen reader.
class SectionFrame : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;
};

// A checkable button of the set of section kinds, of which one stays chosen: a radio
// button to a screen reader.
class SectionButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};
