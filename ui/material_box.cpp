// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/material_box.h"

#include "ui/text_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

MaterialBox::MaterialBox(QWidget* parent) : QComboBox(parent) {
    setLineEdit(new TextBox(this));
    setInsertPolicy(QComboBox::NoInsert); // the list is fixed
    // The completer would rewrite the text as it is typed (a first letter becomes the
    // whole name of a material, in lower case) and pick the row it completed to.
    setCompleter(nullptr);
    // A wheel turn would also take the focus.
    setFocusPolicy(Qt::StrongFocus);
}

// An editable box picks the row that its edit field names when editing ends: when the
// focus leaves it (to another control, another window or the box's own list), and on
// Enter; without a completer too. Qt documents neither that nor how the box learns that
// editing ended. On Qt 6.4 and 6.8 it learns it from the field's editingFinished, which
// the field sends while the box hands it these events; Qt's own test of the focus case,
// with a completer, is task_QTBUG_1071_changingFocusEmitsActivated in tst_qcombobox.cpp.
// So the box handles them with the field's signals held back. This is the one thing the
// rule still takes from how Qt is made: should a release learn it another way,
// InputPathsTest.TypingAMaterialsNameIntoTheFieldPicksNothing fails (Enter, and a box
// without a completer, are pinned by that test only). Nothing else listens to the field's
// signals for these events.
void MaterialBox::focusOutEvent(QFocusEvent* event) {
    const QSignalBlocker quiet(lineEdit());
    QComboBox::focusOutEvent(event);
}

void MaterialBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const QSignalBlocker quiet(lineEdit());
    QComboBox::keyPressEvent(event);
}

// A wheel turn reaches the box only while it has the focus: a turn meant to scroll past
// it must not change the material behind the user's back.
void MaterialBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore(); // on to the window, as over any control that does not scroll
        return;
    }
    QComboBox::wheelEvent(event);
}
