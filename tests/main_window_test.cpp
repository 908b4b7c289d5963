// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/buckling.h"
#include "tests/gui_support.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <span>
#include <string>

namespace {

// Drives the main window with simulated mouse and keyboard input and checks what a user would see:
// control places, captions, focus order, results and message boxes. The layout tests come first
// and compare the window at rest with tables of expected values; the behaviour tests then fill the
// input boxes, press a scheme button and read either the result fields or the boxes that popped
// up. A scheme press gives back the list of message boxes it raised, so an empty list means the
// calculation went through. Expected texts pass through QText before they are compared. Several
// tests depend on the untouched start state, with no section kind chosen and the size boxes
// hidden.
const QString kWarningTitle = QText(expected::kWarningTitle);

// Adds the material list, a complete tube entry and the three-part result check to the helpers of
// WindowTest. An ASSERT that fails inside one of these helpers returns from the helper alone; the
// test that called it runs on.
class Form1Test : public WindowTest {
protected:
    // Picks a row of the material list with the mouse, as a user does.
    void PickMaterial(int row) {
        auto* combo = Find<QComboBox>(QStringLiteral("cmbMaterial"));
        combo->showPopup();
        // The open list is a view of its own in a separate popup window. Its exposure has to be
        // awaited, since a click sent before the popup is on screen has no laid-out row to hit.
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        // visualRect answers in viewport coordinates, which is why the click below goes to the
        // viewport and not to the list itself.
        const QRect item = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        // QTRY_VERIFY would only log to QtTest; the test framework must see a stuck list.
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    }
    // The section button comes first because the diameter and thickness boxes stay hidden until a
    // kind is chosen. Picking material row 0 fills the modulus box, so the caller passes no
    // modulus.
    void EnterTube(const QString& diameter, const QString& thickness, const QString& length) {
        Click(QStringLiteral("Option1(0)"));
        Type(QStringLiteral("txtDiamInert"), diameter);
        Type(QStringLiteral("txtThick"), thickness);
        PickMaterial(0);
        Type(QStringLiteral("txtLength"), length);
    }
    // Checks number, symbol and unit together, since a scheme may yield a force or a distributed
    // load. The value is passed with a decimal point, as in "89385.3", and WithSeparator adapts it
    // before the comparison.
    void ExpectResult(const QString& value, const QString& symbol, const QString& unit) {
        EXPECT_EQ(Text(QStringLiteral("txtResult")), WithSeparator(value));
        EXPECT_EQ(Text(QStringLiteral("Label7")), symbol);
        EXPECT_EQ(Text(QStringLiteral("Label8")), unit);
    }
};

// ---- Layout -------------------------------------------------------------------

struct ControlRow {
    const char* name;
    const char* kind; // the Qt class it is, or one made from it
    // Object name of the direct parent; left and top are measured from that parent, so moving a
    // control to another container changes them too.
    const char* container;
    int left, top, width, height; // twips, inside the container
    QString text;
};

// There are 15 twips to a pixel here, and lround goes to the nearest whole pixel: 1080 twips give
// exactly 72, while 1186 give 79.07 and so 79.
int Pixels(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// Looks up each row by object name and compares class, parent, rectangle and text. The texts are
// those of a window nobody has touched, so nothing may be clicked or typed before the loop.
TEST_F(Form1Test, EveryControlHasItsKindPlaceAndInitialText) {
    const std::vector<ControlRow> rows{
        {"Picture1", "QFrame", "Form1", 120, 240, 5175, 1455, {}},
        {"Label1(0)", "QLabel", "Picture1", 120, 0, 4935, 255, QText(expected::kSectionHeading)},
        {"Option1(0)", "QPushButton", "Picture1", 120, 360, 2175, 375, QText(expected::kTube)},
        {"Option1(1)", "QPushButton", "Picture1", 120, 960, 2175, 375, QText(expected::kArbitrary)},
        {"Label6(0)", "QLabel", "Picture1", 2400, 480, 255, 375, ""},
        {"txtDiamInert", "QLineEdit", "Picture1", 2760, 360, 1695, 375, ""},
        {"Label2", "QLabel", "Picture1", 4440, 480, 855, 255, ""},
        {"Label6(1)", "QLabel", "Picture1", 2400, 1080, 255, 375, ""},
        {"txtThick", "QLineEdit", "Picture1", 2760, 960, 1695, 375, ""},
        {"Label3", "QLabel", "Picture1", 4440, 960, 855, 375, ""},
        {"cmbMaterial", "QComboBox", "Form1", 5520, 240, 2055, 315, QText(expected::kMaterial)},
        {"Label4", "QLabel", "Form1", 5520, 600, 2055, 375, QText(expected::kModulusCaption)},
        {"txtModYunga", "QLineEdit", "Form1", 5520, 1080, 2055, 375, ""},
        {"lblLength", "QLabel", "Form1", 8160, 600, 2175, 375, QText(expected::kLengthCaption)},
        {"txtLength", "QLineEdit", "Form1", 8160, 1080, 2175, 375, ""},
        {"Command1(0)", "QPushButton", "Form1", 120, 1800, 1000, 4500, ""},
        {"Command1(1)", "QPushButton", "Form1", 1186, 1800, 1000, 4500, ""},
        {"Command1(2)", "QPushButton", "Form1", 2252, 1800, 1000, 4500, ""},
        {"Command1(3)", "QPushButton", "Form1", 3318, 1800, 1000, 4500, ""},
        {"Command1(4)", "QPushButton", "Form1", 4384, 1800, 1000, 4500, ""},
        {"Command1(5)", "QPushButton", "Form1", 5450, 1800, 1000, 4500, ""},
        {"Command1(6)", "QPushButton", "Form1", 6516, 1800, 1000, 4500, ""},
        {"Command1(7)", "QPushButton", "Form1", 7582, 1800, 1000, 4500, ""},
        {"Command1(8)", "QPushButton", "Form1", 8648, 1800, 1000, 4500, ""},
        {"Command1(9)", "QPushButton", "Form1", 9720, 1800, 1000, 4500, ""},
        {"Label5", "QLabel", "Form1", 240, 6600, 2055, 255, QText(expected::kResultCaption)},
        {"Label7", "QLabel", "Form1", 2880, 6600, 495, 255, ""},
        {"txtResult", "QLineEdit", "Form1", 3600, 6480, 2415, 375, ""},
        {"Label8", "QLabel", "Form1", 6120, 6600, 975, 255, ""},
        {"Command2", "QPushButton", "Form1", 7200, 6480, 1575, 495, QText(expected::kAboutButton)},
        {"Command3", "QPushButton", "Form1", 9000, 6480, 1695, 495, QText(expected::kHelpButton)},
    };
    for (const auto& row : rows) {
        [&] { // a failed row ends only itself
            SCOPED_TRACE(row.name);
            QWidget* control = Find(QString::fromUtf8(row.name));
            // Has to be fatal for the row, as the checks below dereference the control.
            ASSERT_NE(control, nullptr);
            // inherits also accepts subclasses, so a control may be a specialised class as long as
            // it derives from the listed one.
            EXPECT_TRUE(control->inherits(row.kind)) << control->metaObject()->className();
            ASSERT_NE(control->parentWidget(), nullptr);
            EXPECT_EQ(control->parentWidget()->objectName(), QString::fromUtf8(row.container));
            // A child's geometry counts from the outer corner of its parent, frame border
            // included. Subtracting the corner of the contents area leaves the position inside the
            // border, which is what the table holds.
            const QPoint inside = control->parentWidget()->contentsRect().topLeft();
            // Both edges are rounded separately and the size follows from them; rounding the width
            // by itself can be a pixel off. Command1(8) runs from 8648 to 9648 twips, so from
            // pixel 577 up to 643, which is 66 pixels wide, although 1000 twips alone would round
            // to 67. The -1 is there because the bottom right point of a QRect still belongs to
            // it.
            const QRect expected(
                QPoint(Pixels(row.left), Pixels(row.top)),
                QPoint(Pixels(row.left + row.width) - 1, Pixels(row.top + row.height) - 1));
            EXPECT_EQ(control->geometry().translated(-inside), expected);
            // Picture1 is a plain frame and its row has no text to compare.
            if (row.name != QStringLiteral("Picture1")) {
                EXPECT_EQ(Text(QString::fromUtf8(row.name)), row.text);
            }
        }();
    }
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cmbMaterial"))->count(), 4);
}

TEST_F(Form1Test, WindowIsFixedInSizeWithTitleAndIcon) {
    EXPECT_EQ(window.windowTitle(), QText(expected::kTitle));
    EXPECT_EQ(window.size(), QSize(719, 471));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    // A window without an icon would hand back an empty pixmap here, so the size check also proves
    // that an icon is set.
    EXPECT_EQ(window.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
}

// The picture must be offered in exactly one size, and the button must ask for that same size,
// otherwise Qt would scale it. At 65 by 300 pixels it fills the full height of a scheme button, as
// 4500 twips are 300 pixels.
TEST_F(Form1Test, SchemeButtonsShowTheirPictureAtItsOwnSize) {
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        auto* button = Find<QPushButton>(QStringLiteral("Command1(%1)").arg(i));
        EXPECT_EQ(button->iconSize(), QSize(65, 300)) << "scheme " << i;
        EXPECT_EQ(button->icon().availableSizes(), QList<QSize>{QSize(65, 300)}) << "scheme " << i;
    }
}

// The order of the rows matters as well as their texts, because other tests expect row i to supply
// the modulus kModuli[i]. Being editable lets the field show a caption of its own while the index
// is still -1.
TEST_F(Form1Test, MaterialListHoldsTheFourMaterialsAndNoRowIsSelected) {
    auto* combo = Find<QComboBox>(QStringLiteral("cmbMaterial"));
    ASSERT_EQ(combo->count(), std::ssize(expected::kMaterials));
    for (int i = 0; i < combo->count(); ++i) {
        EXPECT_EQ(combo->itemText(i), QText(expected::kMaterials[i]));
    }
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->currentIndex(), -1);
}

// Tab walks the controls in the designed order, passing over hidden boxes.
TEST_F(Form1Test, TabOrderFollowsTheDesign) {
    // The diameter and thickness boxes are missing because they are hidden at the start. The
    // closing Option1(0) repeats the first entry, so the walk must also come round to where it
    // began.
    const QStringList afterLoad{"Option1(0)",  "Option1(1)",  "cmbMaterial", "txtModYunga",
                                "txtLength",   "Command1(0)", "Command1(1)", "Command1(2)",
                                "Command1(3)", "Command1(4)", "Command1(5)", "Command1(6)",
                                "Command1(7)", "Command1(8)", "Command1(9)", "txtResult",
                                "Command2",    "Command3",    "Option1(0)"};
    QStringList withTube = afterLoad;
    // Both inserts use index 2, so the later one pushes the earlier one back: the order becomes
    // Option1(1), txtDiamInert, txtThick, cmbMaterial.
    withTube.insert(2, QStringLiteral("txtThick"));
    withTube.insert(2, QStringLiteral("txtDiamInert"));
    QStringList withArbitrary = afterLoad;
    withArbitrary.insert(2, "txtDiamInert");

    // Notes the focused control before each Tab, so n steps give n names with the starting button
    // first. Setting the focus anew makes each walk independent of the click that came before it.
    const auto walk = [&](qsizetype steps) {
        Find(QStringLiteral("Option1(0)"))->setFocus();
        QStringList seen;
        for (qsizetype i = 0; i < steps; ++i) {
            seen << FocusedName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return seen;
    };
    EXPECT_EQ(walk(afterLoad.size()), afterLoad);
    Click(QStringLiteral("Option1(1)"));
    EXPECT_EQ(walk(withArbitrary.size()), withArbitrary);
    Click(QStringLiteral("Option1(0)"));
    EXPECT_EQ(walk(withTube.size()), withTube);
}

// Enter and Esc press no button, wherever the focus is.
TEST_F(Form1Test, EnterAndEscapePressNothing) {
    for (const char* name : {"txtModYunga", "txtLength", "txtResult", "Command1(0)", "Command3"}) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QWidget* control = Find(QString::fromUtf8(name));
            control->setFocus();
            // With no section kind chosen a press of Command1(0) would raise a warning, and
            // Command3 would open the help box, so a key that did press one of them shows up as a
            // caught box. The visibility check below covers Esc closing the window.
            const auto boxes = CatchBoxes([&] { QTest::keyClick(control, key); });
            EXPECT_TRUE(boxes.empty()) << name << " key " << key;
            EXPECT_TRUE(window.isVisible());
        }
    }
}

// ---- Behaviour -------------------------------------------------------------------

TEST_F(Form1Test, StartsWithNoSectionKindAndEmptyResult) {
    EXPECT_FALSE(Find<QPushButton>(QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_FALSE(Find<QPushButton>(QStringLiteral("Option1(1)"))->isChecked());
    EXPECT_FALSE(Shown(QStringLiteral("txtDiamInert")));
    EXPECT_FALSE(Shown(QStringLiteral("txtThick")));
    // This caption is visible from the start but has no text yet, as the loop below confirms;
    // being shown and being filled are separate matters.
    EXPECT_TRUE(Shown(QStringLiteral("Label6(1)")));
    EXPECT_EQ(Text(QStringLiteral("Label1(0)")), QText(expected::kSectionHeading));
    for (const char* name : {"Label6(0)", "Label6(1)", "Label2", "Label3", "Label7", "Label8",
                             "txtResult", "txtModYunga", "txtLength"}) {
        EXPECT_EQ(Text(QString::fromUtf8(name)), QString()) << name;
    }
    // The first scheme, one from the middle and the last stand for the row; with no section kind
    // the press must end in that one warning.
    for (int scheme : {0, 5, 9}) {
        [&] { // a failed row ends only itself
            SCOPED_TRACE(testing::Message() << "Command1(" << scheme << ")");
            const auto boxes = PressScheme(scheme);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, QText(warning_texts::kNoSection));
        }();
    }
}

// Walks through changes of section kind and compares the captions and visible boxes with the
// SectionView of the expected kind. The typed 50 and 5 must survive all of it, the thickness even
// while its box is hidden.
TEST_F(Form1Test, SectionKindShowsItsInputsAndKeepsTheTexts) {
    struct Step {
        const char* button;
        Kind kind;
    };
    // The tube is already chosen when the loop starts, so the steps cover both changes of kind and
    // a repeated press of each button, which must leave that button checked.
    const std::vector<Step> steps{
        {"Option1(0)", Kind::Tube},      {"Option1(1)", Kind::Arbitrary},
        {"Option1(1)", Kind::Arbitrary}, {"Option1(0)", Kind::Tube},
        {"Option1(0)", Kind::Tube},
    };
    Click(QStringLiteral("Option1(0)"));
    Type(QStringLiteral("txtDiamInert"), QStringLiteral("50"));
    Type(QStringLiteral("txtThick"), QStringLiteral("5"));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const SectionView& view = ViewOf(steps[i].kind);
        SCOPED_TRACE(testing::Message() << "step " << i << ": " << steps[i].button << ", expected "
                                        << view.heading.toStdString());
        Click(QString::fromUtf8(steps[i].button));
        const bool tube = steps[i].kind == Kind::Tube;
        EXPECT_TRUE(Find<QPushButton>(QStringLiteral("Option1(0)"))->isChecked() == tube);
        EXPECT_TRUE(Find<QPushButton>(QStringLiteral("Option1(1)"))->isChecked() == !tube);
        EXPECT_EQ(Text(QStringLiteral("Label1(0)")), view.heading);
        EXPECT_EQ(Text(QStringLiteral("Label6(0)")), view.firstSymbol);
        EXPECT_EQ(Text(QStringLiteral("Label2")), view.firstUnit);
        EXPECT_TRUE(Shown(QStringLiteral("txtDiamInert")));
        EXPECT_TRUE(Shown(QStringLiteral("Label2")));
        EXPECT_EQ(Shown(QStringLiteral("txtThick")), view.secondShown);
        EXPECT_EQ(Shown(QStringLiteral("Label6(1)")), view.secondCaptionsShown);
        EXPECT_EQ(Shown(QStringLiteral("Label3")), view.secondCaptionsShown);
        // The symbol and unit of the second box are compared just when the box itself is shown;
        // for the other kind their texts are left open.
        if (view.secondShown) {
            EXPECT_EQ(Text(QStringLiteral("Label6(1)")), view.secondSymbol);
            EXPECT_EQ(Text(QStringLiteral("Label3")), view.secondUnit);
        }
        EXPECT_EQ(Text(QStringLiteral("txtDiamInert")), QStringLiteral("50"));
        EXPECT_EQ(Text(QStringLiteral("txtThick")), QStringLiteral("5"));
    }
}

// A pick must overwrite whatever the modulus box holds, first a typed value and then the modulus
// of an earlier pick.
TEST_F(Form1Test, MaterialPickReplacesTheTypedModulus) {
    Type(QStringLiteral("txtModYunga"), QStringLiteral("7e4"));
    PickMaterial(2);
    EXPECT_EQ(Text(QStringLiteral("txtModYunga")), QText(expected::kModuli[2]));
    EXPECT_EQ(Text(QStringLiteral("cmbMaterial")), QText(expected::kMaterials[2]));
    PickMaterial(1);
    EXPECT_EQ(Text(QStringLiteral("txtModYunga")), QText(expected::kModuli[1]));
    // Arrow keys on the closed list pick too.
    auto* combo = Find<QComboBox>(QStringLiteral("cmbMaterial"));
    // Row 1 is current after the last pick, so one press of Down moves to row 2 and must bring its
    // modulus.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(Text(QStringLiteral("txtModYunga")), QText(expected::kModuli[2]));
}

TEST_F(Form1Test, TypingInTheMaterialFieldPicksNothing) {
    Type(QStringLiteral("txtModYunga"), QStringLiteral("7e4"));
    auto* combo = Find<QComboBox>(QStringLiteral("cmbMaterial"));
    combo->setFocus();
    combo->lineEdit()->selectAll();
    TypeText(combo->lineEdit(), QStringLiteral("Стекло"));
    // Text typed into the field must neither select a row nor be added as a fifth one, and the
    // modulus typed by hand has to stay.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(Text(QStringLiteral("txtModYunga")), QStringLiteral("7e4"));
}

// The first figure can be checked by hand. Diameter 50 and wall 5 leave an inner diameter of 40,
// so the moment of inertia is π/64·(50⁴ − 40⁴), about 181132; with a modulus of 2e5 and a length
// of 2000, π²·2e5·181132/2000² gives 89385.3. Scheme 2 yields a quarter of that, 22346.3. Scheme 1
// lies between them so that symbol and unit must switch to the distributed load and back again.
TEST_F(Form1Test, TubeCalculationShowsForceAndDistributedLoad) {
    EnterTube(QStringLiteral("50"), QStringLiteral("5"), QStringLiteral("2000"));
    EXPECT_EQ(Text(QStringLiteral("txtModYunga")), QText(expected::kModuli[0]));
    EXPECT_TRUE(PressScheme(0).empty());
    ExpectResult(QStringLiteral("89385.3"), QText(expected::kForceSymbol),
                 QText(expected::kForceUnit));
    EXPECT_TRUE(PressScheme(1).empty());
    ExpectResult(QStringLiteral("85027.6"), QText(expected::kDistributedSymbol),
                 QText(expected::kDistributedUnit));
    EXPECT_TRUE(PressScheme(2).empty());
    ExpectResult(QStringLiteral("22346.3"), QText(expected::kForceSymbol),
                 QText(expected::kForceUnit));
}

// The boxes are read with the separator the result is written with: under a comma
// locale a wall of "4,5" is four and a half, under a point locale the comma ends it at 4.
// The Cyrillic "е" of a Russian keyboard layout is an exponent letter under every locale.
TEST_F(Form1Test, ReadsTheLocalesDecimalSeparatorAndTheCyrillicExponentLetter) {
    const bool commaLocale = ExpectedSeparator() == QStringLiteral(",");
    EnterTube(QStringLiteral("50"), QStringLiteral("4,5"), QStringLiteral("2000"));
    EXPECT_TRUE(PressScheme(0).empty());
    // The same keystrokes give two different numbers, so ExpectResult, which adapts just the
    // separator, cannot serve here. A wall of 4.5 leaves an inner diameter of 41 and gives
    // 82947.6; a wall of 4 leaves 42 and gives 76021.2.
    EXPECT_EQ(Text(QStringLiteral("txtResult")),
              commaLocale ? QStringLiteral("82947,6") : QStringLiteral("76021.2"));

    // With the wall back at 5 the figure must again be 89385.3, the one a material pick gives,
    // which shows that the Cyrillic exponent was read as 2e+5.
    Type(QStringLiteral("txtThick"), QStringLiteral("5"));
    auto* modulus = Find<QLineEdit>(QStringLiteral("txtModYunga"));
    modulus->setFocus();
    modulus->selectAll();
    QTest::keyClick(modulus, Qt::Key_Delete);
    QApplication::clipboard()->setText(QStringLiteral("2\u0435+5"));
    QTest::keyClick(modulus, Qt::Key_V, Qt::ControlModifier);
    // The Cyrillic and the Latin letter look the same on screen. This makes sure the box really
    // holds the Cyrillic one before the calculation is judged.
    ASSERT_EQ(modulus->text(), QStringLiteral("2\u0435+5"));
    EXPECT_TRUE(PressScheme(0).empty());
    ExpectResult(QStringLiteral("89385.3"), QText(expected::kForceSymbol),
                 QText(expected::kForceUnit));
}

// txtDiamInert serves both section kinds: a diameter for the tube, a moment of inertia for the
// arbitrary section. The thickness is typed while the tube is chosen, because its box is hidden
// afterwards.
TEST_F(Form1Test, ArbitrarySectionReadsTheSharedBoxAsInertia) {
    Click(QStringLiteral("Option1(0)"));
    Type(QStringLiteral("txtDiamInert"), QStringLiteral("1e6"));
    Type(QStringLiteral("txtThick"), QStringLiteral("999")); // ignored for this section
    Click(QStringLiteral("Option1(1)"));
    PickMaterial(1);
    Type(QStringLiteral("txtLength"), QStringLiteral("1500"));
    EXPECT_TRUE(PressScheme(0).empty());
    ExpectResult(QStringLiteral("298281.4"), QText(expected::kForceSymbol),
                 QText(expected::kForceUnit));
    EXPECT_TRUE(PressScheme(1).empty());
    ExpectResult(QStringLiteral("378319.6"), QText(expected::kDistributedSymbol),
                 QText(expected::kDistributedUnit));
    // Back on the tube the thickness box counts again.
    Click(QStringLiteral("Option1(0)"));
    // The shared box still holds 1e6, now read as a diameter again. Half of it is 5e5, so a wall
    // of 6e5 is too thick; the 999 typed earlier would have passed.
    Type(QStringLiteral("txtThick"), QStringLiteral("6e5"));
    const auto boxes = PressScheme(0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QText(warning_texts::kWallTooThick));
}

TEST_F(Form1Test, WarningLeavesTheLastResultInPlace) {
    EnterTube(QStringLiteral("50"), QStringLiteral("5"), QStringLiteral("2000"));
    // Scheme 1 leaves a distributed load on show, while scheme 0 below would show a force. If the
    // failed press had touched even the symbol or the unit, the difference would be seen.
    ASSERT_TRUE(PressScheme(1).empty());
    Type(QStringLiteral("txtLength"), QString());
    const auto boxes = PressScheme(0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QText(warning_texts::kNoLength));
    ExpectResult(QStringLiteral("85027.6"), QText(expected::kDistributedSymbol),
                 QText(expected::kDistributedUnit));
    // Typing into the result box changes nothing else either.
    QTest::keyClicks(Find(QStringLiteral("txtResult")), QStringLiteral("7"));
    EXPECT_EQ(Text(QStringLiteral("Label7")), QText(expected::kDistributedSymbol));
    EXPECT_EQ(Text(QStringLiteral("txtLength")), QString());
}

// The texts typed into the four boxes, and the one warning they must lead to.
struct WarningRow {
    QString diameter, thickness, modulus, length;
    QString warning;
};

TEST_F(Form1Test, EachWarningBoxHasItsTitleIconButtonAndText) {
    // Some rows hold several errors at once and so fix the order of the checks: a missing
    // thickness is reported before a missing modulus, and a wall of 25.01 against a radius of 25
    // before the empty modulus and length. Letters count as no modulus, and a length of -1 as no
    // length. In the last row each number is readable by itself, but 1e300 times 1e300 is far
    // beyond the largest double, about 1.8e308.
    const std::vector<WarningRow> rows{
        {"", "5", "2e5", "2000", QText(warning_texts::kNoDiameter)},
        {"50", "", "", "2000", QText(warning_texts::kNoThickness)},
        {"50", "25.01", "", "", QText(warning_texts::kWallTooThick)},
        {"50", "5", "абв", "2000", QText(warning_texts::kNoModulus)},
        {"50", "5", "2e5", "-1", QText(warning_texts::kNoLength)},
        {"1e300", "1", "1e300", "1", QText(warning_texts::kOutOfRange)},
    };
    Click(QStringLiteral("Option1(0)"));
    for (const auto& row : rows) {
        [&] { // a failed row ends only itself
            SCOPED_TRACE(testing::Message() << "D " << testing::PrintToString(row.diameter)
                                            << ", s " << testing::PrintToString(row.thickness)
                                            << ", E " << testing::PrintToString(row.modulus)
                                            << ", L " << testing::PrintToString(row.length)
                                            << ": expected " << row.warning.toStdString());
            // All four boxes are typed anew in each row, empty ones included, so nothing is
            // carried over from the row before.
            Type(QStringLiteral("txtDiamInert"), row.diameter);
            Type(QStringLiteral("txtThick"), row.thickness);
            Type(QStringLiteral("txtModYunga"), row.modulus);
            Type(QStringLiteral("txtLength"), row.length);
            const auto boxes = PressScheme(4);
            // Exactly one box: the press has to stop at the first error and not report the others
            // after it.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, kWarningTitle);
            EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
            EXPECT_EQ(boxes[0].buttons, std::vector{QMessageBox::Ok});
            EXPECT_EQ(boxes[0].text, row.warning);
        }();
    }
    Click(QStringLiteral("Option1(1)"));
    // Zero counts as a missing inertia. Modulus and length still hold the values of the last row.
    Type(QStringLiteral("txtDiamInert"), QStringLiteral("0"));
    const auto boxes = PressScheme(4);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QText(warning_texts::kNoInertia));
    // No press in this test got as far as a result, so the box must be as empty as at the start.
    EXPECT_EQ(Text(QStringLiteral("txtResult")), QString());
}

// Converts the texts one by one and keeps their order; an empty span gives an empty list.
QStringList QTexts(std::span<const std::string> texts) {
    QStringList list;
    for (const std::string& text : texts) {
        list.append(QText(text));
    }
    return list;
}

// The button to press, with the title and the lines its box must show.
struct InfoRow {
    const char* button;
    QString title;
    QStringList lines;
};

TEST_F(Form1Test, HelpAndAboutShowTheirLinesEachOnItsOwnLine) {
    const std::vector<InfoRow> rows{
        {"Command3", QText(expected::kHelpTitle), QTexts(expected::kHelpLines)},
        {"Command2", QText(expected::kAboutTitle), QTexts(expected::kAboutLines)},
    };
    for (const auto& row : rows) {
        [&] { // a failed row ends only itself
            SCOPED_TRACE(row.button);
            const auto boxes = CatchBoxes([&] { Click(QString::fromUtf8(row.button)); });
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, row.title);
            EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
            EXPECT_EQ(boxes[0].buttons, std::vector{QMessageBox::Ok});
            // split keeps empty parts by default, so a blank line in the box counts as a line and
            // must be in the expected list too.
            const QStringList shown = boxes[0].text.split('\n');
            // Must be fatal, because the loop uses the same index for both lists and would run
            // past the end of a shorter one.
            ASSERT_EQ(shown.size(), row.lines.size());
            for (qsizetype i = 0; i < shown.size(); ++i) {
                EXPECT_EQ(shown[i], row.lines[i]);
            }
        }();
    }
    EXPECT_EQ(Text(QStringLiteral("txtResult")), QString());
}

TEST_F(Form1Test, TextBoxesTakeTextsLongerThanTheToolkitDefault) {
    // That makes 40001 characters. A QLineEdit left at its default limit of 32767 would cut the
    // pasted text, and the sizes would differ.
    const QString pasted = QStringLiteral("1") + QString(40000, '0');
    QApplication::clipboard()->setText(pasted);
    auto* box = Find<QLineEdit>(QStringLiteral("txtLength"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text().size(), pasted.size());
}

// Qt's own texts are Russian like the window's, whatever the locale: a right click on a
// box opens its standard menu (undo, redo, cut, copy, paste, delete, select all) in Russian.
TEST_F(Form1Test, TextBoxContextMenuIsInRussian) {
    auto* box = Find<QLineEdit>(QStringLiteral("txtLength"));
    QStringList items;
    // Declared after items, so it is destroyed first and its handler cannot run on a list that is
    // gone. With an interval of 0 it fires on each pass of the event loop and catches the menu
    // soon after it opens.
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&items] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The menu is not up yet on the first passes; returning leaves the timer running for
        // another look.
        if (menu == nullptr || !menu->isVisible()) {
            return;
        }
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                // An action text may carry a shortcut after a tab and an ampersand before its
                // access key. Both are dropped, since the Latin letters of something like "Ctrl+Z"
                // would fail the language check below.
                items << action->text().section(u'\t', 0, 0).remove(u'&');
            }
        }
        // Closes the menu once it is read, so that it does not stay open over the window and a
        // later tick finds no popup to read again.
        menu->close();
    });
    poll.start();
    const QPoint inside = box->rect().center();
    // The click goes to the window handle, at the box's centre mapped to window coordinates,
    // because Qt derives the context menu event from mouse events that arrive at the window. Sent
    // straight to the widget, the click would open no menu.
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, box->mapTo(&window, inside));
    ASSERT_TRUE(QTest::qWaitFor([&items] { return !items.isEmpty(); }));
    poll.stop();
    EXPECT_GE(items.size(), 7) << items.join(u", ").toStdString();
    for (const QString& item : items) {
        // Both halves are needed: one Cyrillic letter shows the text is translated, and the ban on
        // Latin letters catches a half-translated one.
        EXPECT_TRUE(item.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))) &&
                    !item.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            << '"' << item.toStdString() << "\" is not Russian";
    }
}

// Every caption is whole at the font the window chose, in every state it can show.
TEST_F(Form1Test, NoCaptionIsCutOff) {
    // Measures the captions as they stand at the moment of the call, so it has to run again after
    // each change of state. The state name goes into the failure message.
    const auto checkAll = [&](const char* state) {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            // Hidden and empty labels have nothing to cut off. isVisibleTo asks whether the label
            // would show along with the window.
            if (!label->isVisibleTo(&window) || label->text().isEmpty()) {
                continue;
            }
            EXPECT_TRUE(ShowsWhole(label, label->font()))
                << state << ": " << label->objectName().toStdString() << " \""
                << label->text().toStdString() << '"';
        }
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            // The scheme buttons carry a picture and no text, so they are passed over. For the
            // others the width they ask for must fit the width they were given.
            if (!button->text().isEmpty()) {
                EXPECT_LE(button->sizeHint().width(), button->width())
                    << state << ": " << button->objectName().toStdString();
            }
        }
    };
    checkAll("after start");
    EnterTube(QStringLiteral("50"), QStringLiteral("5"), QStringLiteral("2000"));
    ASSERT_TRUE(PressScheme(0).empty());
    checkAll("tube, force");
    Click(QStringLiteral("Option1(1)"));
    // Needs no new input: the modulus and the length are still there from the tube, and the 50 in
    // the shared box is now read as the inertia.
    ASSERT_TRUE(PressScheme(1).empty());
    checkAll("arbitrary, distributed");
}

} // namespace
