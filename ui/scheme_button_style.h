// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The style of the row of scheme buttons: the desktop's, drawing the same buttons the same
// way, at less cost.
#pragma once

class QPushButton;

// Gives `button`, one of the scheme buttons of its window, the style they share. Its
// picture is put on whole device pixels as it is, also at ratios such as 1.25 or 1.5,
// where the desktop's style draws it into whole logical pixels and so resamples and
// blurs it. And where the row's buttons differ in width by a pixel, as the rounding of
// their twips makes them, the narrower ones' panel is the wider ones' with a middle
// column left out, as Fusion's panels are built, instead of a panel of its own to draw
// and to keep.
void UseSchemeButtonStyle(QPushButton* button);
