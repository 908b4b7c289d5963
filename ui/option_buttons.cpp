// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/option_buttons.h"

#include <QAbstractButton>

#include <algorithm>
#include <utility>

OptionButtons::OptionButtons(std::vector<QAbstractButton*> buttons, QObject* parent)
    : QObject(parent), buttons_(std::move(buttons)) {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        connect(buttons_[i], &QAbstractButton::toggled, this,
                [this, i](bool checked) { OnToggled(i, checked); });
    }
}

void OptionButtons::OnToggled(int index, bool checked) {
    if (checked) {
        uncheckingOthers_ = true;
        for (QAbstractButton* other : buttons_) {
            if (other != buttons_[index]) {
                other->setChecked(false);
            }
        }
        uncheckingOthers_ = false;
        emit chosen(index);
        return;
    }
    if (uncheckingOthers_) {
        return;
    }
    // The chosen button was unchecked by itself (a click on it, a Toggle action): it
    // stays chosen, and checking it again sends chosen() from the branch above.
    const bool anotherChecked = std::any_of(buttons_.begin(), buttons_.end(),
                                            [](QAbstractButton* b) { return b->isChecked(); });
    if (!anotherChecked) {
        buttons_[index]->setChecked(true);
    }
}
