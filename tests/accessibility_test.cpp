// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What a screen reader tells about the window: it reads the names Qt's accessibility
// interfaces give, so the tests read them the same way, through QAccessible.
#include "tests/gui_support.h"

#include "core/buckling.h"
#include "ui/picture_drawing.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <set>
#include <vector>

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
        SCOPED_TRACE(testing::Message() << row.box << " named as " << row.caption);
        EXPECT_EQ(NameOf(QString::fromUtf8(row.box)),
                  Find<QLabel>(QString::fromUtf8(row.caption))->text());
    }
    EXPECT_EQ(NameOf(QStringLiteral("cmbMaterial")), QText(expected::kMaterial));
}

// Voice control finds a button by the word on it, so each name begins with the caption.
TEST_F(AccessibilityTest, ButtonNamesBeginWithTheirCaptions) {
    int captioned = 0;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text().isEmpty()) {
            continue;
        }
        ++captioned;
        EXPECT_TRUE(AccessibleName(button).startsWith(button->text()))
            << button->objectName().toStdString() << ": " << AccessibleName(button).toStdString();
    }
    EXPECT_EQ(captioned, 4); // the two section kinds, about and help
    QAccessibleInterface* help =
        QAccessible::queryAccessibleInterface(Find(QStringLiteral("Command3")));
    EXPECT_EQ(help->text(QAccessible::Description), QText(expected::kHelpTitle));
}

// The material box keeps its name whatever row is picked; the row is its value.
TEST_F(AccessibilityTest, MaterialBoxKeepsItsNameAfterAPick) {
    auto* combo = Find<QComboBox>(QStringLiteral("cmbMaterial"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(combo);
    for (int row = 0; row < combo->count(); ++row) {
        SCOPED_TRACE(testing::Message() << "Down to row " << row);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), row);
        EXPECT_EQ(face->text(QAccessible::Name), QText(expected::kMaterial));
        EXPECT_EQ(face->text(QAccessible::Value), combo->itemText(row));
        EXPECT_EQ(face->role(), QAccessible::ComboBox);
    }
    // Its parts: the list, named even before it was ever opened, and the edit field, which
    // answers for the focus.
    ASSERT_EQ(face->childCount(), 2);
    EXPECT_EQ(face->child(0)->text(QAccessible::Name), QText(expected::kMaterialListName));
    EXPECT_EQ(face->child(0)->object(), combo->view());
    EXPECT_EQ(face->child(1)->object(), combo->lineEdit());
    EXPECT_EQ(face->focusChild()->object(), combo->lineEdit());
    EXPECT_EQ(face->indexOfChild(face->child(1)), 1);
    // Its action opens the list and, done again, closes it.
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }));
    EXPECT_TRUE(face->state().expanded);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }));
}

// The window is a frame named by its title; the section box a panel named by its heading.
TEST_F(AccessibilityTest, WindowAndSectionBoxHaveTheirRoles) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), window.windowTitle());
    QAccessibleInterface* panel =
        QAccessible::queryAccessibleInterface(Find(QStringLiteral("Picture1")));
    EXPECT_EQ(panel->role(), QAccessible::Pane);
    EXPECT_EQ(panel->parent()->object(), &window);
    for (const char* button : {"", "Option1(0)", "Option1(1)"}) {
        SCOPED_TRACE(button);
        if (*button != 0) {
            Click(QString::fromUtf8(button));
        }
        EXPECT_EQ(panel->text(QAccessible::Name),
                  Find<QLabel>(QStringLiteral("Label1(0)"))->text());
    }
}

// The shared box means a diameter for the tube and a moment of inertia otherwise; its name
// carries the symbol and the unit shown beside it.
TEST_F(AccessibilityTest, SectionBoxIsNamedForTheChosenSectionKind) {
    struct Row {
        const char* button;
        const std::string& name;
    };
    for (const Row row : {Row{"Option1(1)", expected::kInertiaBoxName},
                          Row{"Option1(0)", expected::kDiameterBoxName},
                          Row{"Option1(1)", expected::kInertiaBoxName}}) {
        SCOPED_TRACE(testing::Message() << row.button << ": expected " << row.name);
        Click(QString::fromUtf8(row.button));
        const QString name = NameOf(QStringLiteral("txtDiamInert"));
        EXPECT_EQ(name, QText(row.name));
        const QString symbol =
            Find<QLabel>(QStringLiteral("Label6(0)"))->text().section(u' ', 0, 0);
        EXPECT_TRUE(name.contains(u' ' + symbol + u',')) << name.toStdString();
        const QString unit = Find<QLabel>(QStringLiteral("Label2"))->text();
        const QString spokenUnit =
            unit == QText(expected::kInertiaUnit) ? QStringLiteral("мм⁴") : unit;
        EXPECT_TRUE(name.endsWith(QStringLiteral(", ") + spokenUnit)) << name.toStdString();
    }
    EXPECT_EQ(NameOf(QStringLiteral("txtThick")), QText(expected::kWallBoxName));
}

TEST_F(AccessibilityTest, ResultBoxNameGivesTheUnitOfTheResult) {
    EnterTube();
    EXPECT_EQ(NameOf(QStringLiteral("txtResult")), QText(expected::kResultName));
    for (const int scheme : {1, 0, 3}) {
        [&] { // a failed row ends only itself
            SCOPED_TRACE(testing::Message() << "Command1(" << scheme << ")");
            ASSERT_TRUE(PressScheme(scheme).empty());
            const QString unit = Find<QLabel>(QStringLiteral("Label8"))->text();
            EXPECT_EQ(NameOf(QStringLiteral("txtResult")),
                      QText(expected::kResultName) + QStringLiteral(", ") + unit);
        }();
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
        // The coefficient line that the picture prints, "μ = 0,725", is told too, as it is
        // printed. (That the picture prints the core's coefficient is for the scheme face
        // tests.)
        const QString printed = pictures::CoefficientLine(i);
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(Find(QStringLiteral("Command1(%1)").arg(i)));
        EXPECT_TRUE(face->text(QAccessible::Description).endsWith(printed))
            << face->text(QAccessible::Description).toStdString() << ", expected it to end in "
            << printed.toStdString();
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(buckling::SchemeCount));
}

// ---- What a reader is told after a scheme press ------------------------------------

class AnnouncementTest : public AccessibilityTest {};

// Captions offer their text as text, so the symbol and the unit read like the value.
TEST_F(AnnouncementTest, CaptionsOfferTheirTextAsText) {
    EnterTube();
    ASSERT_TRUE(PressWithSpace(QStringLiteral("Command1(1)")).empty());
    for (const char* name : {"Label7", "Label8", "Label5", "Label1(0)"}) {
        [&] { // a failed row ends only itself
            SCOPED_TRACE(name);
            auto* label = Find<QLabel>(QString::fromUtf8(name));
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
            ASSERT_NE(face->textInterface(), nullptr);
            QAccessibleTextInterface* text = face->textInterface();
            EXPECT_EQ(text->characterCount(), label->text().size());
            EXPECT_EQ(text->text(0, text->characterCount()), label->text());
            EXPECT_EQ(face->text(QAccessible::Name), label->text());
            // Each character's box lies inside the label, one after another.
            const QRect onScreen(label->mapToGlobal(QPoint()), label->size());
            int left = onScreen.left();
            for (int i = 0; i < text->characterCount(); ++i) {
                const QRect box = text->characterRect(i);
                EXPECT_TRUE(onScreen.contains(box.center())) << i;
                EXPECT_GE(box.left(), left) << i;
                left = box.left();
                EXPECT_EQ(text->offsetAtPoint(box.center()), i);
            }
        }();
    }
}

} // namespace
