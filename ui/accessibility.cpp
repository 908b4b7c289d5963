// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility.h"

#include "core/buckling.h"
#include "ui/utf8.h"
#include "window_facts/texts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstddef>
#include <string_view>

namespace accessibility {
namespace {

void Name(QWidget* control, std::string_view name) {
    control->setAccessibleName(FromUtf8(name));
}

} // namespace

void NameControls(const WindowControls& controls) {
    // The modulus and length boxes are named by the captions whose buddies they are; the
    // section's boxes by its view (NameSectionInputs).
    Name(controls.material, texts::kMaterial);
    // The edit field takes the focus for the box, so it answers for it too.
    Name(controls.material->lineEdit(), texts::kMaterial);
    // The box makes its list when first asked for it, if it has not made it already.
    Name(controls.material->view(), texts::kMaterialListName);
    // "HELP" is named by its caption, so that voice control finds the word on the screen;
    // its description says it in Russian.
    controls.help->setAccessibleDescription(FromUtf8(texts::kHelpTitle));
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        QPushButton* button = controls.schemeButtons[i];
        // The scheme buttons show only pictures: their names say what each shows.
        button->setAccessibleName(FromUtf8(texts::SchemeName(i)));
        button->setAccessibleDescription(FromUtf8(texts::SchemeDescription(i)));
    }
    Name(controls.result, texts::kResultCaption);
}

void NameSectionInputs(const section_view::View& view, QWidget* sectionBox,
                       std::span<QLineEdit* const, 2> boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Name(boxes[i], view.lines[i].boxName);
    }
    Name(sectionBox, view.heading);
}

void NameResult(QLineEdit* result, std::string_view unit) {
    Name(result, texts::ResultName(unit));
}

} // namespace accessibility
