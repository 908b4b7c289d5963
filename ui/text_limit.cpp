// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/text_limit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>

namespace {

// One over the limit: at the limit itself the box would cut a longer paste to fit and
// take it, and the validator would never see that it was too long.
constexpr qsizetype kMaxLength = kMaxTextLength + 1;

// Calls a text over the limit Invalid. The box puts each edit (a key, an input method,
// a paste, a drop) to its validator and undoes an Invalid one, steps and all: the box
// keeps its text, its cursor and its undo history. The window's accessibility interface
// puts what a screen reader sets or inserts to it too, and drops it when it is Invalid.
//
// The refusal beeps here, with the verdict, and not on the box's inputRejected: that
// signal comes once for each cause it names (a text the validator refuses, and one cut
// at maxLength), so twice for a paste that is cut first and refused after, and not at all
// for a screen reader's value. Telling the two apart would need the causes worked out
// again, and a timer could not tell two quick refusals from one. Every refused text
// meets the verdict once, as the text the box would take.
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

// setText puts nothing to the validator. A text set whole from elsewhere, cut at
// maxLength, is put back to the last one accepted, with the undo history that setText
// has replaced. The box still hands the text to its validator, which has beeped, without
// refusing it.
class SetTextFallback : public QObject {
public:
    explicit SetTextFallback(QLineEdit* box) : QObject(box), box_(box), kept_(box->text()) {
        connect(box, &QLineEdit::textChanged, this, &SetTextFallback::OnTextChanged);
    }

private:
    void OnTextChanged(const QString& text) {
        if (text.size() > kMaxTextLength) {
            box_->setText(kept_);
        } else {
            kept_ = text;
        }
    }

    QLineEdit* box_;
    QString kept_;
};

qsizetype ClipboardLength(QClipboard::Mode mode) {
    return QGuiApplication::clipboard()->text(mode).size();
}

// Qt cuts a text that does not fit in maxLength one character at a time, copying the
// rest of it for each: a megabyte pasted into an empty box takes over a minute (Qt 6.4
// and 6.8 alike) before the validator gets to refuse it. The paths that bring a long
// text at once are refused here first when Qt would cut: the paste keys, a middle click
// (the X11 selection), a drop, an input method, and the menu's Paste. The text each
// brings is known from the event or the clipboard; what the box keeps of its own text is
// taken at the least (all but the selection), so that nothing that fits is refused here.
// Whatever passes, the validator judges.
class PasteGuard : public QObject {
public:
    explicit PasteGuard(QLineEdit* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        // An editable combo box takes the keys for its field and hands them on directly,
        // past the field's event filters.
        if (QWidget* proxy = box->focusProxy()) {
            proxy->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const qsizetype brought = Brought(watched, event);
        if (brought <= kMaxLength - Kept()) {
            return false;
        }
        if (event->type() == QEvent::ContextMenu) {
            ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        } else {
            event->setAccepted(event->type() != QEvent::Drop); // the drag source keeps its text
            Refuse();
        }
        return true;
    }

private:
    qsizetype Kept() const { return box_->text().size() - box_->selectionLength(); }

    // The length of the text that `event` brings into the box; 0 for other events.
    qsizetype Brought(QObject* watched, QEvent* event) const {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->matches(QKeySequence::Paste)) {
                return 0;
            }
            // Ctrl+V and Shift+Insert paste the clipboard; X11's Ctrl+Shift+Insert pastes
            // the selection, so for it the shorter of the two.
            const qsizetype clipboard = ClipboardLength(QClipboard::Clipboard);
            const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                                   key->key() == Qt::Key_Insert &&
                                   key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            return selection ? std::min(clipboard, ClipboardLength(QClipboard::Selection))
                             : clipboard;
        }
        case QEvent::InputMethod: {
            const auto* input = static_cast<QInputMethodEvent*>(event);
            return input->commitString().size() - std::max(input->replacementLength(), 0);
        }
        case QEvent::MouseButtonRelease:
            if (watched == box_ && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection()) {
                return ClipboardLength(QClipboard::Selection);
            }
            return 0;
        case QEvent::Drop:
            return watched == box_ ? static_cast<QDropEvent*>(event)->mimeData()->text().size() : 0;
        case QEvent::ContextMenu:
            return watched == box_ ? ClipboardLength(QClipboard::Clipboard) : 0;
        default:
            return 0;
        }
    }

    // The box's own menu, its Paste refusing: the item that shows the paste keys, as the
    // user tells it in any language.
    void ShowMenu(QPoint at) {
        QMenu* menu = box_->createStandardContextMenu();
        const QString keys =
            u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions()) {
            if (action->text().endsWith(keys)) {
                QObject::disconnect(action, &QAction::triggered, box_, nullptr);
                connect(action, &QAction::triggered, this, &PasteGuard::Refuse);
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    void Refuse() {
        QApplication::beep();
        emit box_->inputRejected();
    }

    QLineEdit* box_;
};

} // namespace

void LimitTextLength(QLineEdit* box) {
    box->setValidator(new LengthValidator(box));
    box->setMaxLength(static_cast<int>(kMaxLength));
    new SetTextFallback(box);
    new PasteGuard(box);
}
