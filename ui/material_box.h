// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The material box: an editable combo box whose row changes only by a pick.
#pragma once

#include <QComboBox>

// An editable combo box whose row changes only when the user picks one: a click on a row
// of its list, Enter there, the arrow keys, or the wheel while the box has the focus. What
// is typed into its edit field (a TextBox) stays as typed, letter for letter, and picks
// nothing, not even when it names a row and the focus leaves or Enter is pressed; a wheel
// turn over the box while another control has the focus does nothing and takes no focus.
class MaterialBox : public QComboBox {
    Q_OBJECT

public:
    explicit MaterialBox(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
