// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Accessible interfaces in place of Qt's own where a screen reader would read them wrong:
// the window as a frame named by its title, the section box as a panel, the section
// buttons, which act as option buttons, as radio buttons, the material box named
// by its own name whatever row is chosen, captions that offer their text as text, text boxes
// whose text is read whole, and the notification that speaks an Announcer's texts.
#pragma once

namespace accessibility {

// Installs the one factory that gives them, by class; it takes precedence over the ones
// installed before. Call once the QApplication exists, before the first window is made:
// an interface once made for a control is kept.
void InstallInterfaces();

} // namespace accessibility
