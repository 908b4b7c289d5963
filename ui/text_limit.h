// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// How long a text the window's boxes take.
#pragma once

#include <QtGlobal>

class QLineEdit;

// The longest text a box holds, in UTF-16 code units: far beyond any number a person
// types, and short enough that the box still answers at once. A box that took any
// length would freeze the window for a minute on a stray paste of a large clipboard.
inline constexpr qsizetype kMaxTextLength = 1'000'000;

// Makes `box` refuse, whole and with one beep, any text longer than kMaxTextLength:
// typed, from an input method, pasted by keys, menu or middle click, dropped, or set
// through the accessibility interface. A refused edit leaves the box, its cursor and its
// undo history as they were: cutting a pasted number short could change the value read.
// A text set whole (setText) is put back to the one before, with the history setText
// has replaced. Shorter texts are not touched. For a box not yet edited: setting its
// maximum length empties its undo history. Any QLineEdit, a combo box's edit field included.
void LimitTextLength(QLineEdit* box);
