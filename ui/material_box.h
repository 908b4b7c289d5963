// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The material box: an editable combo box whose row changes only by a pick.
#pragma once

class QComboBox;

// Makes the combo box `box` editable, its row changing only when the user picks one: a
// click on a row of its list, Enter there, the arrow keys, or the wheel while the box has
// the focus. What is typed into its edit field stays as typed, letter for letter, and
// picks nothing, not even when it names a row and the focus leaves or Enter is pressed; a
// wheel turn over the box while another control has the focus does nothing and takes no
// focus.
void MakePickOnly(QComboBox* box);
