// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The ways into the window beyond plain clicks and typing: the material field's own
// editing, the wheel, the section buttons' other paths (Space, a screen reader's Toggle,
// code), and every way a long text can arrive in a box. After each, the window keeps
// its rules: only a pick from the list writes the modulus, exactly one section kind is
// chosen once one was, and a box refuses, whole, a text longer than it takes.
#include "tests/gui_support.h"

#include "core/buckling.h"
#include "tests/x11_bells.h"
#include "ui/text_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

class InputPathsTest : public WindowTest {
public: // the rows of the tables below act through these
    using WindowTest::Click;
    QComboBox* Combo() { return Find<QComboBox>(QStringLiteral("cmbMaterial")); }
    QLineEdit* Box(const QString& name) {
        return name == QStringLiteral("cmbMaterial") ? Combo()->lineEdit() : Find<QLineEdit>(name);
    }
    QString Modulus() { return Text(QStringLiteral("txtModYunga")); }
};

// ---- The material field ------------------------------------------------------------

struct TypedMaterial {
    const char* typed;
    std::function<void(InputPathsTest&)> finish; // how the user leaves the field
    const char* finishName;
};

TEST_F(InputPathsTest, TypingAMaterialsNameIntoTheFieldPicksNothing) {
    const auto key = [](Qt::Key k) {
        return [k](InputPathsTest& t) { QTest::keyClick(t.Combo(), k); };
    };
    const std::vector<TypedMaterial> rows{
        {"медь", key(Qt::Key_Tab), "Tab"},
        {"Титан", key(Qt::Key_Return), "Enter"},
        {"Сталь", key(Qt::Key_Enter), "keypad Enter"},
        {"Алюминий", [](InputPathsTest& t) { t.Click(QStringLiteral("txtLength")); },
         "a click on another box"},
        {"т", key(Qt::Key_Backtab), "Shift+Tab"}, // a completer would make it "титан"
        {"Медь",
         [](InputPathsTest& t) {
             QTest::keyClick(t.Combo(), Qt::Key_F4);
             ASSERT_TRUE(QTest::qWaitFor([&t] { return t.Combo()->view()->isVisible(); }));
             QTest::keyClick(t.Combo()->view(), Qt::Key_Escape);
             ASSERT_TRUE(QTest::qWaitFor([&t] { return !t.Combo()->view()->isVisible(); }));
         },
         "the list opened and closed with Escape"},
        {"Титан",
         [](InputPathsTest& t) {
             QWidget other;
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             EXPECT_FALSE(t.Combo()->hasFocus());
             other.close();
             t.Combo()->window()->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(t.Combo()->window()));
         },
         "another window taking the focus and giving it back"},
    };
    Type(QStringLiteral("txtModYunga"), QStringLiteral("7e4"));
    for (const int pickedFirst : {-1, 1}) {
        if (pickedFirst >= 0) {
            Combo()->setFocus();
            QTest::keyClick(Combo(), Qt::Key_Down);
            QTest::keyClick(Combo(), Qt::Key_Down);
            ASSERT_EQ(Combo()->currentIndex(), pickedFirst);
            Type(QStringLiteral("txtModYunga"), QStringLiteral("7e4"));
        }
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.typed) + " then " + row.finishName +
                         (pickedFirst < 0 ? ", no row picked before" : ", a row picked before"));
            QLineEdit* field = Combo()->lineEdit();
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(Combo(), Qt::Key_A, Qt::ControlModifier);
            TypeText(Combo(), QString::fromUtf8(row.typed));
            EXPECT_EQ(field->text(), QString::fromUtf8(row.typed)) << "while typing";
            row.finish(*this);
            EXPECT_EQ(field->text(), QString::fromUtf8(row.typed)) << "after leaving";
            EXPECT_EQ(Combo()->currentIndex(), pickedFirst);
            EXPECT_EQ(Combo()->count(), buckling::MaterialCount);
            EXPECT_EQ(Modulus(), QStringLiteral("7e4"));
        }
    }
}

struct ListPick {
    const char* how;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys; // on the focused box
    int row;
};

// Picking stays possible without a mouse: the arrows on the box, or the list opened and
// a row chosen with Enter.
TEST_F(InputPathsTest, KeyboardPicksFromTheListWriteTheModulus) {
    const std::vector<ListPick> rows{
        {"Down on the box", {{Qt::Key_Down, {}}}, 0},
        {"F4, Down, Enter", {{Qt::Key_F4, {}}, {Qt::Key_Down, {}}, {Qt::Key_Return, {}}}, 1},
        {"Alt+Down, Down, Enter",
         {{Qt::Key_Down, Qt::AltModifier}, {Qt::Key_Down, {}}, {Qt::Key_Return, {}}},
         2},
        {"Up on the box", {{Qt::Key_Up, {}}}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        Type(QStringLiteral("txtModYunga"), QStringLiteral("7e4"));
        Combo()->setFocus();
        for (const auto& [key, modifiers] : row.keys) {
            QWidget* target = Combo();
            if (Combo()->view()->isVisible()) {
                target = Combo()->view();
            }
            QTest::keyClick(target, key, modifiers);
        }
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Combo()->view()->isVisible(); }));
        EXPECT_EQ(Combo()->currentIndex(), row.row);
        EXPECT_EQ(Modulus(), ModulusOf(row.row));
        EXPECT_EQ(Combo()->currentText(), Combo()->itemText(row.row));
    }
}

// ---- The wheel ---------------------------------------------------------------------

struct WheelRow {
    const char* focused;
    const char* over;
    bool overEditField = false; // over the material box's edit field, not its arrow
};

// A wheel turn over a control that does not have the focus changes nothing: no row is
// picked, no focus moves, no box opens.
TEST_F(InputPathsTest, WheelOverAnUnfocusedControlChangesNothing) {
    const std::vector<WheelRow> rows{
        {"txtLength", "cmbMaterial"},   {"txtLength", "cmbMaterial", true},
        {"Command1(0)", "cmbMaterial"}, {"Option1(0)", "cmbMaterial", true},
        {"txtModYunga", "txtLength"},   {"txtLength", "Command1(3)"},
        {"cmbMaterial", "Option1(1)"},
    };
    Type(QStringLiteral("txtModYunga"), QStringLiteral("7e4"));
    for (const auto& row : rows) {
        for (const int notches : {-1, 1, -3}) {
            SCOPED_TRACE(std::string("focus on ") + row.focused + ", wheel " +
                         std::to_string(notches) + " over " + row.over +
                         (row.overEditField ? "'s edit field" : ""));
            Find(QString::fromUtf8(row.focused))->setFocus();
            QWidget* over = Find(QString::fromUtf8(row.over));
            if (row.overEditField) {
                over = Combo()->lineEdit();
            }
            const auto boxes = CatchBoxes([&] { TurnWheel(over, notches); });
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(FocusedName(), QString::fromUtf8(row.focused));
            EXPECT_EQ(Combo()->currentIndex(), -1);
            EXPECT_EQ(Combo()->currentText(), QText(expected::kMaterial));
            EXPECT_EQ(Modulus(), QStringLiteral("7e4"));
            EXPECT_FALSE(Find<QPushButton>(QStringLiteral("Option1(1)"))->isChecked());
        }
    }
}

// Over the focused material box the wheel picks like the arrow keys.
TEST_F(InputPathsTest, WheelOverTheFocusedMaterialBoxPicksLikeTheArrows) {
    Combo()->setFocus();
    for (const int notches : {-1, -1, -1, 1}) {
        SCOPED_TRACE(testing::Message()
                     << "wheel " << notches << " from row " << Combo()->currentIndex());
        Type(QStringLiteral("txtModYunga"), QStringLiteral("7e4"));
        Combo()->setFocus();
        const int before = Combo()->currentIndex();
        TurnWheel(Combo(), notches);
        EXPECT_EQ(Combo()->currentIndex(), before - notches);
        EXPECT_EQ(Modulus(), ModulusOf(Combo()->currentIndex()));
        EXPECT_EQ(FocusedName(), QStringLiteral("cmbMaterial"));
    }
}

// ---- The section buttons -----------------------------------------------------------

// One way to act on a section button.
struct SectionPath {
    const char* name;
    std::function<void(QPushButton*)> act;
};

const std::vector<SectionPath>& SectionPaths() {
    static const std::vector<SectionPath> paths{
        {"mouse click", [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        {"Space",
         [](QPushButton* b) {
             b->setFocus();
             QTest::keyClick(b, Qt::Key_Space);
         }},
        {"the Toggle action",
         [](QPushButton* b) {
             QAccessibleActionInterface* actions =
                 QAccessible::queryAccessibleInterface(b)->actionInterface();
             ASSERT_NE(actions, nullptr);
             ASSERT_TRUE(
                 actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
             actions->doAction(QAccessibleActionInterface::toggleAction());
         }},
        {"toggle()", [](QPushButton* b) { b->toggle(); }},
        {"setChecked(true)", [](QPushButton* b) { b->setChecked(true); }},
        {"setChecked(false)", [](QPushButton* b) { b->setChecked(false); }},
    };
    return paths;
}

struct SectionStep {
    const char* path;
    int button;
    Kind expected;
};

class SectionPathsTest : public InputPathsTest {
protected:
    QPushButton* Option(int i) { return Find<QPushButton>(QStringLiteral("Option1(%1)").arg(i)); }
    void Act(const char* pathName, int button) {
        for (const auto& path : SectionPaths()) {
            if (std::string(path.name) == pathName) {
                path.act(Option(button));
                return;
            }
        }
        FAIL() << "no path " << pathName;
    }
    void ExpectView(Kind kind) {
        const SectionView& view = ViewOf(kind);
        EXPECT_EQ(Option(0)->isChecked(), kind == Kind::Tube);
        EXPECT_EQ(Option(1)->isChecked(), kind == Kind::Arbitrary);
        EXPECT_EQ(Shown(QStringLiteral("txtDiamInert")), view.firstShown);
        EXPECT_EQ(Shown(QStringLiteral("txtThick")), view.secondShown);
        EXPECT_EQ(Shown(QStringLiteral("Label6(1)")), view.secondCaptionsShown);
        EXPECT_EQ(Shown(QStringLiteral("Label3")), view.secondCaptionsShown);
        EXPECT_EQ(Text(QStringLiteral("Label1(0)")), view.heading);
        EXPECT_EQ(Text(QStringLiteral("Label6(0)")), view.firstSymbol);
        EXPECT_EQ(Text(QStringLiteral("Label2")), view.firstUnit);
    }
};

// Whatever the path, choosing a button shows its inputs and lifts the other; acting on
// the chosen one leaves it chosen; neither-chosen never comes back.
TEST_F(SectionPathsTest, EveryPathKeepsOneKindChosen) {
    const std::vector<SectionStep> steps{
        {"setChecked(false)", 0, Kind::None}, // nothing chosen yet: nothing to keep
        {"the Toggle action", 0, Kind::Tube},
        {"the Toggle action", 1, Kind::Arbitrary},
        {"the Toggle action", 1, Kind::Arbitrary},
        {"setChecked(false)", 1, Kind::Arbitrary},
        {"toggle()", 1, Kind::Arbitrary},
        {"Space", 0, Kind::Tube},
        {"mouse click", 0, Kind::Tube},
        {"setChecked(false)", 1, Kind::Tube}, // the other one is already up
        {"setChecked(true)", 1, Kind::Arbitrary},
        {"toggle()", 0, Kind::Tube},
        {"Space", 0, Kind::Tube},
        {"mouse click", 1, Kind::Arbitrary},
        {"setChecked(true)", 1, Kind::Arbitrary},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + ": " + step.path + " on Option1(" +
                     std::to_string(step.button) + ")");
        Act(step.path, step.button);
        ExpectView(step.expected);
    }
}

// Any action on the chosen button does what its click does: its inputs are shown again,
// whatever put them out of step.
TEST_F(SectionPathsTest, ActingOnTheChosenButtonRunsItsWorkAgain) {
    for (const auto& path : SectionPaths()) {
        if (std::string(path.name) == "setChecked(true)") {
            continue; // sets nothing on a checked button: no action at all
        }
        SCOPED_TRACE(path.name);
        Act("mouse click", 0);
        Find(QStringLiteral("txtThick"))->hide();
        Find<QLabel>(QStringLiteral("Label1(0)"))->clear();
        path.act(Option(0));
        ExpectView(Kind::Tube);
    }
}

// ---- Every accessibility action ------------------------------------------------------

// Each action a screen reader is offered does what the control's own click or keys do:
// Press on a scheme button calculates, on "HELP" and "О программе" shows their boxes;
// Toggle chooses a section kind; the material box's actions open its list and pick
// nothing; SetFocus moves the focus and nothing else.
TEST_F(InputPathsTest, EveryAccessibilityActionDoesWhatItsControlDoes) {
    Type(QStringLiteral("txtModYunga"), QStringLiteral("7e4"));
    int actions = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        QAccessibleActionInterface* offered = face != nullptr ? face->actionInterface() : nullptr;
        if (offered == nullptr || !control->isVisibleTo(&window)) {
            continue;
        }
        for (const QString& action : offered->actionNames()) {
            SCOPED_TRACE(control->objectName().toStdString() + ": " + action.toStdString());
            ++actions;
            const bool wasChosen = Find<QPushButton>(QStringLiteral("Option1(0)"))->isChecked() ||
                                   Find<QPushButton>(QStringLiteral("Option1(1)"))->isChecked();
            auto* button = qobject_cast<QAbstractButton*>(control);
            const auto boxes = CatchBoxes([&] {
                offered->doAction(action);
                // Press animates the click, which comes a moment later.
                if (button != nullptr) {
                    EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }));
                }
                QApplication::processEvents();
            });
            if (!boxes.empty()) {
                window.activateWindow(); // as the window manager does once a box is closed
                QApplication::setActiveWindow(&window);
            }
            if (action == QAccessibleActionInterface::setFocusAction()) {
                EXPECT_TRUE(boxes.empty());
                // The material field hands its focus to its box.
                QWidget* focus = control->focusProxy() != nullptr ? control->focusProxy() : control;
                EXPECT_EQ(window.focusWidget(), focus);
            } else if (control->objectName().startsWith(QStringLiteral("Command1("))) {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].title, QText(expected::kWarningTitle));
            } else if (control->objectName() == QStringLiteral("Command2") ||
                       control->objectName() == QStringLiteral("Command3")) {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
            } else if (control->objectName().startsWith(QStringLiteral("Option1("))) {
                EXPECT_TRUE(boxes.empty());
                EXPECT_TRUE(qobject_cast<QPushButton*>(control)->isChecked());
            } else if (control == Combo()) {
                EXPECT_TRUE(boxes.empty());
                if (Combo()->view()->isVisible()) {
                    QTest::keyClick(Combo()->view(), Qt::Key_Escape);
                }
                EXPECT_TRUE(QTest::qWaitFor([this] { return !Combo()->view()->isVisible(); }));
            } else {
                ADD_FAILURE() << "an action nobody checks";
            }
            // Whatever the action, the window's rules hold.
            EXPECT_EQ(Combo()->currentIndex(), -1);
            EXPECT_EQ(Modulus(), QStringLiteral("7e4"));
            if (wasChosen) {
                EXPECT_TRUE(Find<QPushButton>(QStringLiteral("Option1(0)"))->isChecked() !=
                            Find<QPushButton>(QStringLiteral("Option1(1)"))->isChecked());
            }
        }
    }
    // Toggle on two buttons, Press on twelve, the list's two and SetFocus on each control.
    EXPECT_GE(actions, 2 + 12 + 2 + 17);
}

// ---- Long texts ----------------------------------------------------------------------

// One way a text gets into a box; false when this platform lacks it.
struct TextPath {
    const char* name;
    std::function<bool(InputPathsTest&, QLineEdit*, const QString&)> enter;
    // What one undo leaves of "12" and a text taken: a paste is a step of its own, a drop
    // or an input method's text goes with the typing before it. A text set whole (a
    // screen reader's) replaces the history: nothing to undo.
    const char* afterUndo = "12";
    // A refused edit leaves no step: a text that a screen reader inserts or a value it
    // sets meets the validator before it is set whole.
    bool refusedKeepsUndo = true;
};

void PasteWithKeys(QLineEdit* box, const QString& text, Qt::Key key, Qt::KeyboardModifiers mods) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(KeysTarget(box), key, mods);
}

bool PasteFromMenu(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::mouseClick(box, Qt::RightButton);
    // QTest's right click sends no context menu event; the window system does.
    QContextMenuEvent request(QContextMenuEvent::Mouse, box->rect().center(),
                              box->mapToGlobal(box->rect().center()));
    QSpontaneKeyEvent::setSpontaneous(&request);
    qApp->notify(box, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr) << "no context menu";
    if (menu == nullptr) {
        return true;
    }
    // The Paste item, known by its label as Qt translates it; the shortcut after the tab
    // is shown only on some desktops.
    const QString label = QCoreApplication::translate("QLineEdit", "&Paste");
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == label) {
            paste = action;
        }
    }
    EXPECT_NE(paste, nullptr) << "no Paste in the menu";
    if (paste == nullptr || !paste->isEnabled()) {
        menu->close();
        return true;
    }
    // Chosen with the keys, as a user may: on Qt 6.8 a click that QTest makes does not
    // reach a menu's item.
    for (qsizetype step = 0; menu->activeAction() != paste && step < menu->actions().size();
         ++step) {
        QTest::keyClick(menu, Qt::Key_Down);
    }
    EXPECT_EQ(menu->activeAction(), paste) << "Paste not reached with the arrow keys";
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    return true;
}

bool PasteSelection(QLineEdit* box, const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        return false;
    }
    clipboard->setText(text, QClipboard::Selection);
    QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 4, box->height() / 2));
    return true;
}

bool Drop(QLineEdit* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF at(box->width() - 4, box->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &drop);
    return true;
}

bool CommitFromInputMethod(QLineEdit* box, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(KeysTarget(box), &commit);
    return true;
}

QAccessibleInterface* Face(QLineEdit* box) {
    return QAccessible::queryAccessibleInterface(box);
}

const std::vector<TextPath>& TextPaths() {
    static const std::vector<TextPath> paths{
        {"Ctrl+V",
         [](InputPathsTest&, QLineEdit* box, const QString& text) {
             PasteWithKeys(box, text, Qt::Key_V, Qt::ControlModifier);
             return true;
         }},
        {"Shift+Insert",
         [](InputPathsTest&, QLineEdit* box, const QString& text) {
             PasteWithKeys(box, text, Qt::Key_Insert, Qt::ShiftModifier);
             return true;
         }},
        {"the context menu's Paste", [](InputPathsTest&, QLineEdit* box,
                                        const QString& text) { return PasteFromMenu(box, text); }},
        // As on a desktop whose menus show no shortcuts, or where an application shortcut
        // takes the paste keys: the menu's labels are not what refuses a paste.
        {"the context menu's Paste, no shortcuts shown",
         [](InputPathsTest&, QLineEdit* box, const QString& text) {
             constexpr auto kHidden = Qt::AA_DontShowShortcutsInContextMenus;
             const bool before = QCoreApplication::testAttribute(kHidden);
             QCoreApplication::setAttribute(kHidden, true);
             const bool offered = PasteFromMenu(box, text);
             QCoreApplication::setAttribute(kHidden, before);
             return offered;
         }},
        {"a middle click", [](InputPathsTest&, QLineEdit* box,
                              const QString& text) { return PasteSelection(box, text); }},
        {"a drop",
         [](InputPathsTest&, QLineEdit* box, const QString& text) { return Drop(box, text); }, ""},
        {"an input method",
         [](InputPathsTest&, QLineEdit* box, const QString& text) {
             return CommitFromInputMethod(box, text);
         },
         ""},
        {"accessibility: insert text",
         [](InputPathsTest&, QLineEdit* box, const QString& text) {
             Face(box)->editableTextInterface()->insertText(static_cast<int>(box->text().size()),
                                                            text);
             return true;
         },
         nullptr},
        {"accessibility: set the value",
         [](InputPathsTest&, QLineEdit* box, const QString& text) {
             Face(box)->setText(QAccessible::Value, box->text() + text);
             return true;
         },
         nullptr, true},
    };
    return paths;
}

class LongTextTest : public InputPathsTest {
protected:
    void SetUp() override {
        InputPathsTest::SetUp();
        Click(QStringLiteral("Option1(0)")); // the section boxes on view
    }
    // Empties the box and its undo history, and types a short number into it: one undo
    // step, which empties it again.
    QLineEdit* Start(const QString& name) {
        QLineEdit* box = Box(name);
        box->setText(QString());
        QTest::mouseClick(box, Qt::LeftButton);
        TypeText(KeysTarget(box), QStringLiteral("12"));
        QTest::keyClick(KeysTarget(box), Qt::Key_End);
        return box;
    }
    static QString Digits(qsizetype length) { return QString(length, u'7'); }
    // The beeps since the last call, where the platform lets them be heard.
    void ExpectBeeps(int expected) {
        if (bells.Counted()) {
            EXPECT_EQ(bells.Take(), expected) << "beeps";
        }
    }

    X11Bells bells;
};

// A text that just fits is taken whole by every path, silently; one character more is
// refused whole with one beep, a paste that the box would cut included, and the box keeps
// its text and its undo history.
TEST_F(LongTextTest, EveryPathTakesTheLongestTextAndRefusesALongerOneWhole) {
    if (!bells.Counted()) {
        std::printf("beeps: not heard on this platform, not counted\n");
    }
    for (const auto& path : TextPaths()) {
        for (const qsizetype extra : {qsizetype{0}, qsizetype{1}, 9 * kMaxTextLength}) {
            SCOPED_TRACE(std::string(path.name) + ", " + std::to_string(extra) +
                         " characters over the limit");
            QLineEdit* box = Start(QStringLiteral("txtLength"));
            const QString text = Digits(kMaxTextLength - 2 + extra);
            bells.Take();
            if (!path.enter(*this, box, text)) {
                std::printf("%s: not offered by this platform\n", path.name);
                break;
            }
            QApplication::processEvents();
            QWidget* keys = KeysTarget(box);
            if (extra == 0) {
                ExpectBeeps(0);
                EXPECT_EQ(box->text().size(), kMaxTextLength);
                EXPECT_TRUE(box->text() == QStringLiteral("12") + text);
                EXPECT_EQ(box->isUndoAvailable(), path.afterUndo != nullptr);
                if (path.afterUndo != nullptr) {
                    QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
                    EXPECT_EQ(box->text(), QString::fromUtf8(path.afterUndo)) << "after one undo";
                }
            } else {
                ExpectBeeps(1);
                EXPECT_EQ(box->text(), QStringLiteral("12"));
                EXPECT_EQ(box->isUndoAvailable(), path.refusedKeepsUndo);
                if (path.refusedKeepsUndo) {
                    // Undo takes off the typing before, and redo brings back just that.
                    QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
                    EXPECT_EQ(box->text(), QString()) << "after one undo";
                    QTest::keySequence(keys, QKeySequence::Redo);
                    EXPECT_EQ(box->text(), QStringLiteral("12")) << "after redo";
                    EXPECT_FALSE(box->isRedoAvailable());
                }
            }
        }
    }
}

// Each box of the window, the material field and the result box included, has the limit.
TEST_F(LongTextTest, EveryBoxRefusesATextOverTheLimit) {
    for (const char* name :
         {"txtDiamInert", "txtThick", "cmbMaterial", "txtModYunga", "txtLength", "txtResult"}) {
        for (const auto& path : TextPaths()) {
            SCOPED_TRACE(std::string(name) + ", " + path.name);
            QLineEdit* box = Start(QString::fromUtf8(name));
            bells.Take();
            if (path.enter(*this, box, Digits(kMaxTextLength))) {
                QApplication::processEvents();
                EXPECT_EQ(box->text(), QStringLiteral("12"));
                EXPECT_EQ(box->isUndoAvailable(), path.refusedKeepsUndo);
                ExpectBeeps(1);
            }
        }
    }
    EXPECT_EQ(Modulus(), QStringLiteral("12"));
    EXPECT_EQ(Combo()->currentIndex(), -1);
}

// Typing stops at the limit and goes on once there is room again.
TEST_F(LongTextTest, TypingStopsAtTheLimit) {
    QLineEdit* box = Start(QStringLiteral("txtModYunga"));
    PasteWithKeys(box, Digits(kMaxTextLength - 2), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(box->text().size(), kMaxTextLength);
    bells.Take();
    TypeText(box, QStringLiteral("5"));
    EXPECT_EQ(box->text().size(), kMaxTextLength);
    EXPECT_FALSE(box->text().endsWith(u'5'));
    ExpectBeeps(1);
    QTest::keyClick(box, Qt::Key_Backspace);
    TypeText(box, QStringLiteral("5"));
    EXPECT_EQ(box->text().size(), kMaxTextLength);
    EXPECT_TRUE(box->text().endsWith(u'5'));
    ExpectBeeps(0);
    // A selection replaced by what is typed makes room for it.
    box->setSelection(0, 3);
    TypeText(box, QStringLiteral("9"));
    EXPECT_EQ(box->text().size(), kMaxTextLength - 2);
    EXPECT_TRUE(box->text().startsWith(u'9'));
}

} // namespace
