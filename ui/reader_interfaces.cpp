// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/reader_interfaces.h"

#include "ui/announcement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

#include <algorithm>
#include <vector>

namespace {

// A notification whose name is the text its Announcer spoke last.
class Notification : public QAccessibleWidget {
public:
    explicit Notification(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const Announcer*>(widget())->Text();
        }
        return QAccessibleWidget::text(t);
    }
};

// A checkable button of a set of which one stays chosen: a radio button, checked or not.
// Its one action, Toggle, does what Qt's does for a checkable button, so that the set's
// rule, which keeps the chosen button chosen, holds for it as for a click.
class RadioButton : public QAccessibleWidget {
public:
    explicit RadioButton(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Button()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) {
            names.prepend(toggleAction());
        }
        return names;
    }
    void doAction(const QString& action) override {
        if (action == toggleAction()) {
            if (widget()->isEnabled()) {
                Button()->toggle();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == toggleAction()) {
            return {};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A text box as Qt's own interface gives it, but for the runs of text attributes: each
// spans the whole text, as the boxes show one font and colour throughout. Qt's own runs
// are empty, and Orca takes the end of the line read from them, one character short.
class WholeLineEdit : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit WholeLineEdit(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (t == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        QString text;
        if (t == QAccessible::Value) {
            text = Shown();
        }
        if (text.isEmpty()) {
            text = QAccessibleWidget::text(t);
        }
        if (text.isEmpty() && t == QAccessible::Description) {
            text = Box()->placeholderText();
        }
        return text;
    }
    // A value set from outside meets the box's validator, as a typed text does, and is
    // dropped when refused.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (Box()->isReadOnly()) {
            return;
        }
        QString value = text;
        if (Takes(value)) {
            Box()->setText(value);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Box()->isReadOnly();
        state.readOnly = Box()->isReadOnly();
        state.selectableText = true;
        state.passwordEdit = Box()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // Text
    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && Box()->hasSelectedText()) {
            *start = Box()->selectionStart();
            *end = *start + Box()->selectionLength();
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            Box()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            Box()->setSelection(start, end - start);
        }
    }
    void scrollToSubstring(int start, int) override { Box()->setCursorPosition(start); }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    // A character's box, measured from the cursor's, which the box places after its
    // scrolling.
    QRect characterRect(int offset) const override {
        const QString shown = Shown();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetrics metrics(Box()->font());
        const QRect cursor = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = cursor.left() - metrics.horizontalAdvance(shown.left(cursorPosition())) +
                         metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, cursor.top(), metrics.horizontalAdvance(shown.at(offset)),
                          cursor.height());
        return {Box()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Box()->mapFromGlobal(point);
        if (!Box()->rect().contains(local)) {
            return -1;
        }
        return Box()->cursorPositionAt(local);
    }

    // Editable text: each edit sets the whole text, as Qt's own interface does, once the
    // box's validator has taken it.
    void deleteText(int start, int end) override { Replace(start, end, {}); }
    void insertText(int offset, const QString& text) override { Replace(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        Replace(start, end, text);
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
    // The text as the box shows it: dots for a password.
    QString Shown() const {
        switch (Box()->echoMode()) {
        case QLineEdit::Normal:
            return Box()->text();
        case QLineEdit::NoEcho:
            return {};
        default:
            return QString(Box()->text().size(), u'*');
        }
    }
    // Whether the box's validator takes `text` as its whole text, as it would a typed one.
    bool Takes(QString& text) const {
        int cursor = 0;
        const QValidator* validator = Box()->validator();
        return validator == nullptr || validator->validate(text, cursor) == QValidator::Acceptable;
    }
    // An edit the validator refuses leaves the box as it was, its undo history included,
    // as a refused key or paste does.
    void Replace(int start, int end, const QString& text) {
        if (Box()->isReadOnly()) {
            return;
        }
        QString edited = Box()->text().replace(start, end - start, text);
        if (!Takes(edited)) {
            return;
        }
        Box()->setText(edited);
        Box()->setCursorPosition(start + static_cast<int>(text.size()));
    }
};

// The buttons shown as radio buttons. Held weakly: a window may go first.
std::vector<QPointer<QAbstractButton>>& RadioButtons() {
    static std::vector<QPointer<QAbstractButton>> buttons;
    return buttons;
}

QAccessibleInterface* Interface(const QString& className, QObject* object) {
    if (className == u"Announcer") {
        return new Notification(static_cast<Announcer*>(object));
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        const auto& radios = RadioButtons();
        if (std::find(radios.begin(), radios.end(), button) != radios.end()) {
            return new RadioButton(button);
        }
    }
    if (className == u"QLineEdit") {
        return new WholeLineEdit(static_cast<QLineEdit*>(object));
    }
    return nullptr;
}

} // namespace

void InstallReaderInterfaces() {
    QAccessible::installFactory(&Interface); // a second install of the same is ignored
}

void ShowAsRadioButton(QAbstractButton* button) {
    auto& radios = RadioButtons();
    radios.erase(std::remove(radios.begin(), radios.end(), nullptr), radios.end());
    radios.emplace_back(button);
}
