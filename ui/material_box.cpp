// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/material_box.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// An editable box picks the row that its edit field names when editing ends: when the
// focus leaves it (to another control, another window or the box's own list), and on
// Enter; without a completer too. Qt documents neither that nor how the box learns that
// editing ended. On Qt 6.4 and 6.8 it learns it from the field's editingFinished, which
// the field sends while the box hands it these events. So the box handles them here with
// the field's signals held back, and every other event takes its usual way. This is the
// one thing the rule still takes from how Qt is made: should a release learn it another
// way, InputPathsTest.TypingAMaterialsNameIntoTheFieldPicksNothing fails. Nothing else
// listens to the field's signals for these events. The box is handed the event here
// itself, so filters installed on it before this one miss them; there are none.
//
// A wheel turn reaches the box only while it has the focus: a turn meant to scroll past
// it must not change the material behind the user's back.
class PickOnly : public QObject {
public:
    explicit PickOnly(QComboBox* box) : QObject(box), box_(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) {
            return false;
        }
        if (event->type() == QEvent::Wheel && !box_->hasFocus()) {
            event->ignore(); // on to the window, as over any control that does not scroll
            return true;
        }
        if (!EndsEditing(event) || box_->lineEdit() == nullptr) {
            return false;
        }
        const QSignalBlocker quiet(box_->lineEdit());
        static_cast<QObject*>(box_)->event(event);
        return true;
    }

private:
    static bool EndsEditing(const QEvent* event) {
        if (event->type() == QEvent::FocusOut) {
            return true;
        }
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }

    QComboBox* box_;
};

} // namespace

void MakePickOnly(QComboBox* box) {
    box->setEditable(true);
    // The completer would rewrite the text as it is typed ("т" becomes "титан") and
    // pick the row it completed to.
    box->setCompleter(nullptr);
    // A wheel turn would also take the focus.
    box->setFocusPolicy(Qt::StrongFocus);
    new PickOnly(box);
}
