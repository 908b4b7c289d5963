// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility.h"

#include "ui/reader_interfaces.h"

#include "core/buckling.h"
#include "ui/picture_drawing.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStringView>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <vector>

namespace accessibility {
namespace {

// Boxes are named by the caption a sighted user reads beside or above them; the boxes
// whose meaning follows the section kind or the result are named when those change.
constexpr QStringView kThickName = u"Толщина стенки s, мм";
constexpr QStringView kMaterialName = u"Материал";
constexpr QStringView kModulusName = u"Модуль Юнга, МПа";
constexpr QStringView kLengthName = u"Длина стержня, мм";
// txtDiamInert, by section kind: tube, arbitrary section.
constexpr std::array<QStringView, 2> kDiamInertNames{
    u"Наружный диаметр D, мм",
    u"Минимальный главный момент инерции сечения I, мм⁴",
};
constexpr QStringView kResultName = u"Критическая нагрузка";
constexpr QStringView kMaterialListName = u"Список материалов";
// "HELP" is named by its caption, so that voice control finds the word on the screen;
// its description says it in Russian.
constexpr QStringView kHelpDescription = u"Справка";

// The scheme buttons show only pictures; their names say what each picture shows, from
// the scheme table: "Схема 3: сосредоточенная сила сверху; низ — заделка, верх свободен".
QString LoadText(buckling::LoadKind load) {
    return load == buckling::LoadKind::Force ? QStringLiteral("сосредоточенная сила сверху")
                                             : QStringLiteral("распределённая нагрузка по длине");
}

QString FootText(buckling::Support support) {
    switch (support) {
    case buckling::Support::Free:
        return QStringLiteral("низ свободен");
    case buckling::Support::Pinned:
        return QStringLiteral("низ — шарнир");
    case buckling::Support::Fixed:
        return QStringLiteral("низ — заделка");
    case buckling::Support::Guided:
        return QStringLiteral("низ — заделка, скользящая вдоль оси");
    }
    return {};
}

// A pinned top is said to be held sideways: a listener would take an upper hinge as free.
QString TopText(buckling::Support support) {
    switch (support) {
    case buckling::Support::Free:
        return QStringLiteral("верх свободен");
    case buckling::Support::Pinned:
        return QStringLiteral("верх — шарнир, закреплённый от бокового смещения");
    case buckling::Support::Fixed:
        return QStringLiteral("верх — заделка");
    case buckling::Support::Guided:
        return QStringLiteral(
            "верх — заделка без поворота и бокового смещения, скользящая вдоль оси");
    }
    return {};
}

QString SchemeName(int scheme) {
    const buckling::Supports supports = buckling::SchemeSupports(scheme);
    const bool bothFixed =
        supports.foot == buckling::Support::Fixed && supports.top == buckling::Support::Fixed;
    QString name = QStringLiteral("Схема %1: %2; %3")
                       .arg(scheme + 1)
                       .arg(LoadText(buckling::SchemeLoadKind(scheme)),
                            bothFixed ? QStringLiteral("оба конца в заделке")
                                      : FootText(supports.foot) + QStringLiteral(", ") +
                                            TopText(supports.top));
    if (supports.heldAtMidHeight) {
        name += QStringLiteral("; посередине высоты — боковая опора");
    }
    return name;
}

// A scheme button's own description: the coefficient its picture prints, as it prints it.
QString SchemeDescription(int scheme) {
    return QStringLiteral("Коэффициент приведения длины ") + pictures::CoefficientLine(scheme);
}

// An editable combo box named by its accessible name. Qt's own interface names it by
// the text in its edit field on Linux, so a reader would say "Алюминий" for the material
// box once a row is picked and never "Материал".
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

// The boxes that group controls, shown as panels. Held weakly: a window may go first.
std::vector<QPointer<QWidget>>& Panels() {
    static std::vector<QPointer<QWidget>> panels;
    return panels;
}

bool IsPanel(const QWidget* widget) {
    const auto& panels = Panels();
    return std::find(panels.begin(), panels.end(), widget) != panels.end();
}

QAccessibleInterface* Interface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    // The main window is a frame, the role readers give top-level windows, and so
    // takes its title as its name; Qt would make a plain widget a "filler".
    if (className == u"Form1") {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    // The section box groups controls: a panel, not the "frame" of a top-level window.
    if (IsPanel(widget)) {
        return new QAccessibleWidget(widget, QAccessible::Pane);
    }
    if (className == u"QComboBox") {
        return new NamedComboBox(widget);
    }
    if (className == u"QLabel") {
        return new CaptionText(widget);
    }
    return nullptr;
}

void Name(QWidget* control, QStringView name) {
    control->setAccessibleName(name.toString());
}

} // namespace

void InstallInterfaces() {
    QAccessible::installFactory(&Interface); // a second install of the same is ignored
    InstallReaderInterfaces();
}

void ShowAsPanel(QWidget* box) {
    auto& panels = Panels();
    panels.erase(std::remove(panels.begin(), panels.end(), nullptr), panels.end());
    panels.emplace_back(box);
}

void NameControls(const WindowControls& controls) {
    Name(controls.thick, kThickName);
    Name(controls.material, kMaterialName);
    // The edit field takes the focus for the box, so it answers for it too.
    Name(controls.material->lineEdit(), kMaterialName);
    // The box makes its list when first asked for it, if it has not made it already.
    Name(controls.material->view(), kMaterialListName);
    Name(controls.modulus, kModulusName);
    Name(controls.length, kLengthName);
    controls.help->setAccessibleDescription(kHelpDescription.toString());
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        QPushButton* button = controls.schemeButtons[i];
        button->setAccessibleName(SchemeName(i));
        button->setAccessibleDescription(SchemeDescription(i));
    }
    Name(controls.result, kResultName);
    NameSectionInputs(controls.diamInert, controls.sectionBox, true,
                      controls.sectionHeading->text());
}

void NameSectionInputs(QLineEdit* diamInert, QWidget* sectionBox, bool tube,
                       const QString& heading) {
    Name(diamInert, kDiamInertNames[tube ? 0 : 1]);
    sectionBox->setAccessibleName(heading);
}

void NameResult(QLineEdit* result, const QString& unit) {
    result->setAccessibleName(kResultName.toString() + QStringLiteral(", ") + unit);
}

} // namespace accessibility
