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

// Makes `box` refuse, whole, any edit that would leave it longer than kMaxTextLength:
// typing, an input method, a paste by keys, menu or middle click, a drop, and a text
// set through the accessibility interface. A refused edit leaves the box, its cursor
// and its undo history as they were: cutting a pasted number short could change the
// value read. Shorter edits are not touched.
void LimitTextLength(QLineEdit* box);
