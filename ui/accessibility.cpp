// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility.h"

#include "core/buckling.h"
#include "ui/picture_drawing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringView>

#include <array>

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

void Name(QWidget* control, QStringView name) {
    control->setAccessibleName(name.toString());
}

} // namespace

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
