// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/accessible_interfaces.h"

#include "ui/announcement.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QTextDocument>
#include <QValidator>

namespace accessibility {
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
    // The text as the box shows it: the window has no password box.
    QString Shown() const { return Box()->text(); }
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

// An editable combo box named by its accessible name. Qt's own interface names it by
// the text in its edit field on Linux, so a reader would say the picked material's name
// for the material box once a row is picked, and never the box's own name.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QWidget* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    int childCount() const override { return Box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(Box()->view());
        }
        if (index == 1 && Box()->isEditable()) {
            return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        }
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QLineEdit* field = Box()->lineEdit();
        if (field != nullptr && QRect(field->mapToGlobal(QPoint()), field->size()).contains(x, y)) {
            return child(1);
        }
        return nullptr;
    }
    // The box hands its focus to the edit field, which is where typing goes.
    QAccessibleInterface* focusChild() const override {
        return Box()->isEditable() ? child(1) : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Box()->currentText();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (Box()->view()->isVisible()) {
            Box()->hidePopup();
        } else {
            Box()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// A caption that offers its text through the text interface too, as a box does, so a
// reader can read the result's symbol and unit, or a warning's text, like any text. A
// label that shows a picture (a message box's icon) is a picture, with the image
// interface; which of the two a label is, is asked each time, as a label may get its
// picture after a reader first saw it.
class CaptionText : public QAccessibleWidget,
                    public QAccessibleTextInterface,
                    public QAccessibleImageInterface {
public:
    explicit CaptionText(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return Picture().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Plain();
        }
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && Picture().isNull()) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (t == QAccessible::ImageInterface && !Picture().isNull()) {
            return static_cast<QAccessibleImageInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString imageDescription() const override { return widget()->toolTip(); }
    QSize imageSize() const override { return Picture().deviceIndependentSize().toSize(); }
    QPoint imagePosition() const override {
        const QLabel* label = Label();
        const QRect area =
            label->style()->itemPixmapRect(label->contentsRect(), label->alignment(), Picture());
        return label->mapToGlobal(area.topLeft());
    }

    QString text(int start, int end) const override { return Plain().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Plain().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Characters of a one-line caption are placed exactly; a caption over several lines
    // answers with its whole text's rectangle.
    QRect characterRect(int offset) const override {
        const QString text = Plain();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics(Label()->font());
        const QRect area = TextArea(metrics, text);
        if (!OneLine(text)) {
            return area.translated(Label()->mapToGlobal(QPoint()));
        }
        const QPoint at(area.left() + metrics.horizontalAdvance(text.left(offset)), area.top());
        return {Label()->mapToGlobal(at),
                QSize(metrics.horizontalAdvance(text.at(offset)), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QString text = Plain();
        const QFontMetrics metrics(Label()->font());
        const QRect area = TextArea(metrics, text);
        const QPoint local = Label()->mapFromGlobal(point);
        if (!OneLine(text) || !area.contains(local)) {
            return -1;
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (local.x() < area.left() + metrics.horizontalAdvance(text.left(i + 1))) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
    QPixmap Picture() const { return Label()->pixmap(); }
    QString Plain() const {
        const QLabel* label = Label();
        const Qt::TextFormat format = label->textFormat();
        if (format == Qt::RichText ||
            (format == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
            QTextDocument document;
            document.setHtml(label->text());
            return document.toPlainText();
        }
        return label->text();
    }
    bool OneLine(const QString& text) const {
        return !Label()->wordWrap() && !text.contains(u'\n');
    }
    // Where the label sets its text: inside its margin, and its indent on the side the text
    // is aligned to; a label with no indent of its own takes half an "x" when it has a frame.
    QRect TextArea(const QFontMetrics& metrics, const QString& text) const {
        const QLabel* label = Label();
        const int margin = label->margin();
        QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        int indent = label->indent();
        if (indent < 0) {
            indent = label->frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0;
        }
        const Qt::Alignment align =
            QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        room.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                    align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
        return label->style()->itemTextRect(metrics, room, label->alignment(), label->isEnabled(),
                                            text);
    }
};

// Qt asks each factory for every class up a widget's inheritance chain, the widget's own
// first: each interface is chosen here by the class that needs it.
QAccessibleInterface* Interface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    // The main window and the report's are frames, the role readers give top-level
    // windows, and so take their titles as their names; Qt would make a plain widget a
    // "filler".
    if (className == u"Form1" || className == u"ReportWindow") {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    // The section box groups controls: a panel, not the "frame" of a top-level window.
    if (className == u"SectionFrame") {
        return new QAccessibleWidget(widget, QAccessible::Pane);
    }
    if (className == u"SectionButton") {
        return new RadioButton(static_cast<QAbstractButton*>(widget));
    }
    if (className == u"Announcer") {
        return new Notification(static_cast<Announcer*>(widget));
    }
    if (className == u"QComboBox") {
        return new NamedComboBox(widget);
    }
    if (className == u"QLabel") {
        return new CaptionText(widget);
    }
    if (className == u"QLineEdit") {
        return new WholeLineEdit(static_cast<QLineEdit*>(widget));
    }
    return nullptr;
}

} // namespace

void InstallInterfaces() {
    QAccessible::installFactory(&Interface); // a second install of the same is ignored
}

} // namespace accessibility
