// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/material_box.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {

// Lets the wheel reach the box only while it has the focus: a turn meant to scroll
// past it must not change the material behind the user's back.
class FocusedWheelOnly : public QObject {
public:
    explicit FocusedWheelOnly(QComboBox* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel || box_->hasFocus()) {
            return false;
        }
        event->ignore(); // on to the window, as over any control that does not scroll
        return true;
    }

private:
    QComboBox* box_;
};

} // namespace

void MakePickOnly(QComboBox* box) {
    // The completer rewrites the text as it is typed ("т" becomes "титан") and picks
    // the row it completed to.
    box->setCompleter(nullptr);
    // The box picks the row that the edit field names when editing ends (the focus
    // leaves, Enter); the field's own signals still reach everyone else.
    QLineEdit* field = box->lineEdit();
    QObject::disconnect(field, &QLineEdit::editingFinished, box, nullptr);
    QObject::disconnect(field, &QLineEdit::returnPressed, box, nullptr);
    // A wheel turn would also take the focus.
    box->setFocusPolicy(Qt::StrongFocus);
    new FocusedWheelOnly(box);
}
