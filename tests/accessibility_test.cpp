// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What a screen reader tells about the window: it reads the names Qt's accessibility
// interfaces give, so the tests read them the same way, through QAccessible.
#include "tests/gui_support.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <set>

namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

class AccessibilityTest : public WindowTest {
protected:
    QString NameOf(const QString& control) { return AccessibleName(Find(control)); }

    // Every widget that Tab or a click can give the focus to, shown or not, needs a name.
    void ExpectEveryFocusableControlNamed(const char* state) {
        int checked = 0;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->focusPolicy() == Qt::NoFocus) {
                continue;
            }
            ++checked;
            EXPECT_FALSE(AccessibleName(widget).trimmed().isEmpty())
                << state << ": " << widget->metaObject()->className() << " \""
                << widget->objectName().toStdString() << "\" inside \""
                << (widget->parentWidget() ? widget->parentWidget()->objectName().toStdString()
                                           : std::string())
                << "\" has no accessible name";
        }
        // Two section buttons, four text boxes and the result, the material list,
        // ten schemes, about and help: a walk that found fewer missed the window.
        EXPECT_GE(checked, 20) << state;
    }
};

TEST_F(AccessibilityTest, EveryControlThatTakesFocusHasAName) {
    ExpectEveryFocusableControlNamed("after start");
    Click(QStringLiteral("Option1(0)"));
    ExpectEveryFocusableControlNamed("tube");
    Click(QStringLiteral("Option1(1)"));
    ExpectEveryFocusableControlNamed("arbitrary section");
    auto* combo = Find<QComboBox>(QStringLiteral("cmbMaterial"));
    combo->showPopup(); // the list is made when first opened
    combo->hidePopup();
    ExpectEveryFocusableControlNamed("after the material list was opened");
}

// A box is named as the caption a sighted user reads above or beside it.
TEST_F(AccessibilityTest, BoxesAreNamedByTheirCaptions) {
    struct Row {
        const char* box;
        const char* caption; // label object name
    };
    for (const Row row : {Row{"txtModYunga", "Label4"}, Row{"txtLength", "lblLength"}}) {
        SCOPED_TRACE(row.box);
        EXPECT_EQ(NameOf(QString::fromUtf8(row.box)),
                  Find<QLabel>(QString::fromUtf8(row.caption))->text());
    }
    EXPECT_EQ(NameOf(QStringLiteral("cmbMaterial")), QStringLiteral("Материал"));
    EXPECT_EQ(NameOf(QStringLiteral("Option1(0)")), QStringLiteral("Труба"));
    EXPECT_EQ(NameOf(QStringLiteral("Command2")), QStringLiteral("О программе"));
}

// The shared box means a diameter for the tube and a moment of inertia otherwise; its name
// carries the symbol and the unit shown beside it.
TEST_F(AccessibilityTest, SectionBoxIsNamedForTheChosenSectionKind) {
    struct Row {
        const char* button;
        const char* meaning;
    };
    for (const Row row : {Row{"Option1(1)", "момент инерции"}, Row{"Option1(0)", "диаметр"},
                          Row{"Option1(1)", "момент инерции"}}) {
        SCOPED_TRACE(row.button);
        Click(QString::fromUtf8(row.button));
        const QString name = NameOf(QStringLiteral("txtDiamInert"));
        EXPECT_TRUE(name.contains(QString::fromUtf8(row.meaning))) << name.toStdString();
        const QString symbol =
            Find<QLabel>(QStringLiteral("Label6(0)"))->text().section(u' ', 0, 0);
        EXPECT_TRUE(name.contains(u' ' + symbol + u',')) << name.toStdString();
        const QString unit = Find<QLabel>(QStringLiteral("Label2"))->text();
        const QString spokenUnit = unit == QStringLiteral("мм^4") ? QStringLiteral("мм⁴") : unit;
        EXPECT_TRUE(name.endsWith(QStringLiteral(", ") + spokenUnit)) << name.toStdString();
    }
    EXPECT_TRUE(NameOf(QStringLiteral("txtThick")).contains(QStringLiteral("Толщина стенки")));
}

TEST_F(AccessibilityTest, ResultBoxNameGivesTheUnitOfTheResult) {
    Click(QStringLiteral("Option1(0)"));
    Type(QStringLiteral("txtDiamInert"), QStringLiteral("50"));
    Type(QStringLiteral("txtThick"), QStringLiteral("5"));
    Type(QStringLiteral("txtModYunga"), QStringLiteral("2e5"));
    Type(QStringLiteral("txtLength"), QStringLiteral("2000"));
    EXPECT_TRUE(NameOf(QStringLiteral("txtResult")).startsWith(QStringLiteral("Критическая")));
    for (const int scheme : {1, 0, 3}) {
        SCOPED_TRACE(scheme);
        ASSERT_TRUE(CatchBoxes([&] { Click(QStringLiteral("Command1(%1)").arg(scheme)); }).empty());
        const QString unit = Find<QLabel>(QStringLiteral("Label8"))->text();
        EXPECT_EQ(NameOf(QStringLiteral("txtResult")),
                  QStringLiteral("Критическая нагрузка, ") + unit);
    }
}

// The scheme buttons show only a picture: the name is all a screen reader has. Each says
// its place and its load, and the load agrees with what the calculation applies.
TEST_F(AccessibilityTest, SchemeButtonsSayWhichSchemeTheyAre) {
    std::set<QString> names;
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        SCOPED_TRACE(i);
        const QString name = NameOf(QStringLiteral("Command1(%1)").arg(i));
        EXPECT_TRUE(name.startsWith(QStringLiteral("Схема %1:").arg(i + 1))) << name.toStdString();
        const bool force = buckling::SchemeLoadKind(i) == buckling::LoadKind::Force;
        EXPECT_EQ(name.contains(QStringLiteral("сила")), force) << name.toStdString();
        EXPECT_EQ(name.contains(QStringLiteral("распределённая нагрузка")), !force)
            << name.toStdString();
        // Both ends are told: the foot ("низ") and the top ("верх"), or both at once.
        EXPECT_TRUE(
            (name.contains(QStringLiteral("низ")) && name.contains(QStringLiteral("верх"))) ||
            name.contains(QStringLiteral("оба конца")))
            << name.toStdString();
        names.insert(name);
        // The coefficient printed in the picture, "μ = 0,725", is told too.
        const QString coefficient =
            QString::number(buckling::SchemeCoefficient(i)).replace(u'.', u',');
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(Find(QStringLiteral("Command1(%1)").arg(i)));
        EXPECT_TRUE(
            face->text(QAccessible::Description).endsWith(QStringLiteral("μ = ") + coefficient))
            << face->text(QAccessible::Description).toStdString();
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(buckling::SchemeCount));
}

} // namespace
