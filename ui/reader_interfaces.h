// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Accessible interfaces in place of Qt's own where a screen reader would read them wrong:
// the section buttons, which act as option buttons, as radio buttons; text boxes whose
// text is read whole; and the notification that speaks an Announcer's texts.
#pragma once

class QAbstractButton;

// Installs the interfaces, once; they take precedence over the ones installed before.
// Call once the QApplication exists, before the first window is made.
void InstallReaderInterfaces();

// Has screen readers take `button`, checkable and one of a set of which one stays chosen,
// for a radio button. Call right after making it, before it is shown.
void ShowAsRadioButton(QAbstractButton* button);
