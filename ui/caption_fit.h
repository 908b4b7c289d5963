// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Captions condensed to their room: the window was laid out for a narrow system font, and
// its symbol columns ("D =") are only 17 pixels wide.
#pragma once

class QLabel;
class QPushButton;

// The narrowest stretch, in percent, that a caption is condensed to; narrower stops being
// legible. A caption too wide even then is set at it.
inline constexpr int kNarrowestStretch = 70;

// Sets `label` in its parent's font, condensed to the widest stretch in whole percent at
// which its text shows whole: within its contents, and, where its container cuts the
// label off, within the part on view.
void FitCaption(QLabel* label);

// The same for a button's caption, whole when the button's size hint fits in the button.
void FitButtonCaption(QPushButton* button);
