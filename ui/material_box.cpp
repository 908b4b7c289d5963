// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/material_box.h"

#include <QComboBox>
#include <QCompleter>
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

// Gives `box` an edit field of its own making, as setEditable(true) would, less what is
// made only to be thrown away: the box would give a field without a completer one of its
// own, tied to its list, and setEditable also makes the list's popup, which Qt otherwise
// makes when the list first opens. Either cost more than the rest of the box.
QLineEdit* MakeEditable(QComboBox* box) {
    auto* field = new QLineEdit(box);
    field->setPalette(box->palette());
    // A bare completer, so that the box makes none: it rewrites the text as it is typed
    // ("т" becomes "титан") and picks the row it completed to. It goes at once.
    field->setCompleter(new QCompleter(field));
    box->setLineEdit(field);
    box->setCompleter(nullptr);
    return field;
}

} // namespace

void MakePickOnly(QComboBox* box) {
    QLineEdit* field = MakeEditable(box);
    // The box picks the row that the edit field names when editing ends (the focus
    // leaves, Enter); the field's own signals still reach everyone else.
    QObject::disconnect(field, &QLineEdit::editingFinished, box, nullptr);
    QObject::disconnect(field, &QLineEdit::returnPressed, box, nullptr);
    // A wheel turn would also take the focus.
    box->setFocusPolicy(Qt::StrongFocus);
    new FocusedWheelOnly(box);
}
