// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility.h"

#include "core/buckling.h"
#include "ui/utf8.h"
#include "window_facts/texts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string_view>

namespace accessibility {
namespace {

void Name(QWidget* control, std::string_view name) {
    control->setAccessibleName(FromUtf8(name));
}

} // namespace

void NameControls(const WindowControls& controls) {
    // The modulus and length boxes are named by the captions whose buddies they are.
    Name(controls.thick, texts::kThickBoxName);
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
    NameSectionInputs(controls.diamInert, controls.sectionBox, true,
                      controls.sectionHeading->text());
}

void NameSectionInputs(QLineEdit* diamInert, QWidget* sectionBox, bool tube,
                       const QString& heading) {
    Name(diamInert, texts::kFirstBoxNames[tube ? 0 : 1]);
    sectionBox->setAccessibleName(heading);
}

void NameResult(QLineEdit* result, const QString& unit) {
    result->setAccessibleName(FromUtf8(texts::kResultCaption) + QStringLiteral(", ") + unit);
}

} // namespace accessibility
