// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Checkable buttons that behave as one set of option buttons.
#pragma once

#include <QObject>

#include <vector>

class QAbstractButton;

// Keeps at most one of its buttons checked and, once one is chosen, exactly one.
// The rule holds on the buttons' checked state, so it holds for every way a button
// changes: a click, Space, a screen reader's Toggle action, setChecked from code.
// Unlike an exclusive QButtonGroup it leaves every button in the Tab order.
class OptionButtons : public QObject {
    Q_OBJECT

public:
    // The buttons must be checkable; none needs to be checked at first.
    OptionButtons(std::vector<QAbstractButton*> buttons, QObject* parent);

signals:
    // Button `index` became checked, or an action tried to uncheck the checked one,
    // which leaves it checked: either way, what choosing it does is due again.
    // Never sent for the button that another one's choice unchecks.
    void chosen(int index);

private:
    void OnToggled(int index, bool checked);

    std::vector<QAbstractButton*> buttons_;
    bool uncheckingOthers_ = false;
};
