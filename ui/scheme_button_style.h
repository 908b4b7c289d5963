// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The style of the row of scheme buttons: the desktop's, with the picture on whole device
// pixels.
#pragma once

class QPushButton;

// Gives `button`, a scheme button, the style the scheme buttons share. Its picture is put
// on whole device pixels as it is, also at ratios such as 1.25 or 1.5, where the desktop's
// style draws it into whole logical pixels and so resamples and blurs it; at whole ratios
// the button is drawn as the desktop's style draws it. Pressed, the picture moves as that
// style moves a pressed push button's picture.
void UseSchemeButtonStyle(QPushButton* button);
