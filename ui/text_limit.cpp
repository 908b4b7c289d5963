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

#include <optional>

namespace {

qsizetype ClipboardLength(QClipboard::Mode mode) {
    return QGuiApplication::clipboard()->text(mode).size();
}

// What stays of the box's text when an insertion replaces its selection.
qsizetype Kept(const QLineEdit* box) {
    return box->text().size() - box->selectionLength();
}

// Whether the box would insert the key's text: the rule QLineEdit applies to a key that
// is no editing command.
bool InsertsText(const QKeyEvent* key) {
    const QString text = key->text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format) {
        return true; // joiners and direction marks, typed with Ctrl+Shift on some systems
    }
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false;
    }
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           first.isHighSurrogate();
}

// The length the box's text would reach through `event`; nothing for events that
// insert no text.
std::optional<qsizetype> LengthAfter(const QLineEdit* box, const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            // Ctrl+Shift+Insert pastes the X11 selection, the other paste keys the clipboard.
            const bool selection = key->key() == Qt::Key_Insert &&
                                   key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            return Kept(box) +
                   ClipboardLength(selection ? QClipboard::Selection : QClipboard::Clipboard);
        }
        if (InsertsText(key)) {
            return Kept(box) + key->text().size();
        }
        return std::nullopt;
    }
    case QEvent::InputMethod: {
        const auto* input = static_cast<const QInputMethodEvent*>(event);
        return Kept(box) - input->replacementLength() + input->commitString().size();
    }
    default:
        return std::nullopt;
    }
}

// The length the box's text would reach through a mouse event on the box itself.
std::optional<qsizetype> LengthAfterPointer(const QLineEdit* box, const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // A middle click drops the box's selection and pastes the X11 selection.
        if (static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            return box->text().size() + ClipboardLength(QClipboard::Selection);
        }
        return std::nullopt;
    case QEvent::Drop:
        // Text moved within the box is removed from its old place only after the drop.
        return box->text().size() +
               static_cast<const QDropEvent*>(event)->mimeData()->text().size();
    default:
        return std::nullopt;
    }
}

class TextLengthGuard : public QObject {
public:
    explicit TextLengthGuard(QLineEdit* box) : QObject(box), box_(box), kept_(box->text()) {
        // A text set from outside (the accessibility interface calls setText) is cut at
        // the maximum length before anything can look at it: one over the limit still
        // says that it was too long, and costs no more than that to hold.
        box->setMaxLength(static_cast<int>(kMaxTextLength + 1));
        connect(box, &QLineEdit::textChanged, this, &TextLengthGuard::OnTextChanged);
        box->installEventFilter(this);
        // An editable combo box takes the keys for its edit field and hands them on
        // directly, past the field's event filters.
        if (QWidget* proxy = box->focusProxy()) {
            proxy->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) {
            ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        std::optional<qsizetype> length = LengthAfter(box_, event);
        if (!length && watched == box_) {
            length = LengthAfterPointer(box_, event);
        }
        if (!length || *length <= kMaxTextLength) {
            return false;
        }
        event->setAccepted(event->type() != QEvent::Drop); // the drag source keeps its text
        Refuse();
        return true;
    }

private:
    // The box's own menu, with its Paste held to the limit like the paste keys.
    void ShowMenu(QPoint at) {
        QMenu* menu = box_->createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            // Paste is the action wired to the box's paste(): found by that wiring, which,
            // unlike its text, does not depend on the language.
            const bool paste =
                QObject::disconnect(action, SIGNAL(triggered()), box_, SLOT(paste())) ||
                QObject::disconnect(action, &QAction::triggered, box_, &QLineEdit::paste);
            if (paste) {
                connect(action, &QAction::triggered, this, &TextLengthGuard::Paste);
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    void Paste() {
        if (Kept(box_) + ClipboardLength(QClipboard::Clipboard) > kMaxTextLength) {
            Refuse();
        } else {
            box_->paste();
        }
    }

    void Refuse() {
        QApplication::beep();
        emit box_->inputRejected();
    }

    // The edits above never get this far when too long; a text set whole does, and is
    // put back. Setting it again clears the undo history, as the setText before it did.
    void OnTextChanged(const QString& text) {
        if (text.size() > kMaxTextLength) {
            box_->setText(kept_);
            Refuse();
        } else {
            kept_ = text;
        }
    }

    QLineEdit* box_;
    QString kept_; // the text last accepted
};

} // namespace

void LimitTextLength(QLineEdit* box) {
    new TextLengthGuard(box);
}
