// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/text_box.h"

#include "window_facts/text_limit.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>
#include <limits>

const qsizetype kMaxTextLength = boxes::kMaxTextLength;

namespace {

// Calls a text over the limit Invalid. The box puts each edit (a key, an input method,
// a paste from the keys, the menu or the X11 selection, a drop) to its validator and
// undoes an Invalid one, steps and all: the box keeps its text, its cursor and its undo
// history. The accessibility interface puts what a screen reader sets or inserts to it
// too, and drops it when it is Invalid. Each refused text meets it once, so it beeps here.
class LengthValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*cursor*/) const override {
        if (input.size() <= kMaxTextLength) {
            return Acceptable;
        }
        QApplication::beep();
        return Invalid;
    }
};

qsizetype ClipboardLength(QClipboard::Mode mode) {
    return QGuiApplication::clipboard()->text(mode).size();
}

bool HasSelection() {
    return QGuiApplication::clipboard()->supportsSelection();
}

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new LengthValidator(this));
    // The validator is the one limit. A box cuts a text longer than maxLength before its
    // validator sees it, and the cut is slow: a megabyte pasted over the limit froze the
    // window for a minute. At the largest maxLength nothing is ever cut.
    setMaxLength(std::numeric_limits<int>::max());
}

// The validator alone refuses 10 MB in well under a second, but the box keeps the undo
// steps it took in and undid, some 17 bytes a character: 1.7 GB after a refused 100 MB.
// So what can be measured before it comes in is refused here; the context menu's Paste,
// which only the box's own menu knows, is left to the validator.
bool TextBox::RefusesAtOnce(qsizetype brought) const {
    const qsizetype kept = text().size() - selectionLength();
    if (isReadOnly() || brought <= kMaxTextLength - kept) {
        return false;
    }
    QApplication::beep();
    return true;
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+V and Shift+Insert paste the clipboard; X11's Ctrl+Shift+Insert pastes
        // the selection, so for it the shorter of the two.
        const qsizetype clipboard = ClipboardLength(QClipboard::Clipboard);
        const bool selection = HasSelection() && event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        if (RefusesAtOnce(selection ? std::min(clipboard, ClipboardLength(QClipboard::Selection))
                                    : clipboard)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (RefusesAtOnce(event->commitString().size() - std::max(event->replacementLength(), 0))) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && HasSelection() &&
        RefusesAtOnce(ClipboardLength(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
    // Ignored, so that a drag that moves text leaves it where it came from.
    if (RefusesAtOnce(event->mimeData()->text().size())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}
