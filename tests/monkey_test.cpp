// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// A monkey at the mouse, keyboard, wheel and screen reader: a long, seeded run of random
// user actions on the real window, with hostile texts typed, pasted and set through the
// accessibility interface into every box. After each action the window must still keep
// its rules: the inputs on view follow the section kind; a scheme press gives one
// warning box with a fixed text and changes nothing, or a result; the modulus box
// changes only by a pick from the material list or by editing it; the material field
// keeps what is typed into it; no box holds a text longer than the limit.
//
// KRAVELON_MONKEY_SEED and KRAVELON_MONKEY_STEPS set the run; a failure names the seed,
// the step and the actions before it, and the same seed plays the same run again.
#include "tests/gui_support.h"
#include "tests/warning_texts.h"

#include "core/buckling.h"
#include "ui/text_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr std::uint64_t kDefaultSeed = 20040330;
constexpr int kDefaultSteps = 3000;

const QString kWarningTitle = QText(expected::kWarningTitle);
const QStringList kFixedWarnings = [] {
    QStringList texts;
    for (const std::string& text : warning_texts::kAll) {
        texts << QString::fromStdString(text);
    }
    return texts;
}();

// Texts a person might type or paste: plain numbers, so that calculations do succeed,
// and everything a box can hold that is not one.
const QStringList kHostileTexts{
    QString(),
    QStringLiteral("   "),
    QStringLiteral("1e999"),
    QStringLiteral("-0"),
    QStringLiteral("."),
    QStringLiteral("e5"),
    QString(400, u'7'),
    QStringLiteral("0.") + QString(400, u'0') + u'1',
    QStringLiteral("5") + QChar(0) + QStringLiteral("0"),
    QStringLiteral("\u00A050"),
    QStringLiteral("50\r5"),
    QStringLiteral("\u200F42"),
    QStringLiteral("пятьдесят"),
    QStringLiteral("Сталь"),
    QStringLiteral("медь"), // the material names, as a completer would finish them
    QStringLiteral("Титан"),
    QStringLiteral("т"),
    QStringLiteral("Ал"),
    QStringLiteral("\U0001F600"),
    QStringLiteral("2,5e3"),
    QStringLiteral("\t\n 7 "),
    QStringLiteral("1e"),
    QStringLiteral("+.5e-3"),
    QStringLiteral("1e-323"),
    QStringLiteral("1.5e-323"),
    QStringLiteral("1e300"),
    QStringLiteral("-50"),
    QStringLiteral("25.01"),
    QStringLiteral("50"),
    QStringLiteral("5"),
    QStringLiteral("25"),
    QStringLiteral("2000"),
    QStringLiteral("2e+5"),
    QStringLiteral("1e6"),
    QStringLiteral("1 500"),
};

// Texts as long as a box takes, and longer: pasted or set, never typed key by key.
const QStringList kBigTexts{
    QStringLiteral("1") + QString(kMaxTextLength - 1, u'0'),
    QString(kMaxTextLength - 2, u' ') + QStringLiteral("50"),
    QStringLiteral("0.") + QString(kMaxTextLength - 3, u'0') + u'1',
    QStringLiteral("1") + QString(kMaxTextLength, u'0'),
    QString(3 * kMaxTextLength, u' ') + QStringLiteral("50"),
};

// A random source whose sequence is the same with every compiler and library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    int Below(qsizetype n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename List> const auto& Pick(const List& list) { return list[Below(list.size())]; }

private:
    std::mt19937_64 engine_;
};

// Everything the user can see of the window's state.
struct Snapshot {
    bool tubeDown = false, arbitraryDown = false;
    bool diamShown = false, thickShown = false, thickCaptionShown = false;
    QString heading, diamSymbol, diamUnit;
    QString diam, thick, modulus, length;
    QString result, symbol, unit;
    int material = -1;
    QString materialText;
};

QString Shorten(const QString& text) {
    QString shown = text.left(40);
    for (QChar& c : shown) {
        if (!c.isPrint()) {
            c = u'?';
        }
    }
    return text.size() > 40 ? QStringLiteral("\"%1...\" (%2 chars)").arg(shown).arg(text.size())
                            : u'"' + shown + u'"';
}

std::string Differences(const Snapshot& seen, const Snapshot& expected) {
    std::string out;
    const auto field = [&](const char* name, const auto& got, const auto& want) {
        if (got != want) {
            out += std::string(name) + ": ";
            if constexpr (std::is_same_v<std::decay_t<decltype(got)>, QString>) {
                out += Shorten(got).toStdString() + ", expected " + Shorten(want).toStdString();
            } else {
                out += std::to_string(got) + ", expected " + std::to_string(want);
            }
            out += "\n";
        }
    };
    field("Option1(0) down", seen.tubeDown, expected.tubeDown);
    field("Option1(1) down", seen.arbitraryDown, expected.arbitraryDown);
    field("txtDiamInert shown", seen.diamShown, expected.diamShown);
    field("txtThick shown", seen.thickShown, expected.thickShown);
    field("thickness captions shown", seen.thickCaptionShown, expected.thickCaptionShown);
    field("Label1(0)", seen.heading, expected.heading);
    field("Label6(0)", seen.diamSymbol, expected.diamSymbol);
    field("Label2", seen.diamUnit, expected.diamUnit);
    field("txtDiamInert", seen.diam, expected.diam);
    field("txtThick", seen.thick, expected.thick);
    field("txtModYunga", seen.modulus, expected.modulus);
    field("txtLength", seen.length, expected.length);
    field("txtResult", seen.result, expected.result);
    field("Label7", seen.symbol, expected.symbol);
    field("Label8", seen.unit, expected.unit);
    field("cmbMaterial row", seen.material, expected.material);
    field("cmbMaterial text", seen.materialText, expected.materialText);
    return out;
}

// What an action did, as far as the window's rules care.
struct Effect {
    std::optional<int> section;  // a section button was pressed
    std::optional<int> scheme;   // a scheme button was pressed
    QString infoTitle;           // the help or about button was pressed: its box's title
    QLineEdit* edited = nullptr; // the box the action typed into
    bool mayPick = false;        // the action worked the material list, which may pick a row
};

class MonkeyTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (const char* name : {"txtDiamInert", "txtThick", "txtModYunga", "txtLength"}) {
            inputs.push_back(Find<QLineEdit>(name));
        }
        resultBox = Find<QLineEdit>("txtResult");
        combo = Find<QComboBox>("cmbMaterial");
        QObject::connect(combo, &QComboBox::activated, [this](int row) { picks.push_back(row); });
        for (int i = 0; i < 2; ++i) {
            sectionButtons.push_back(Find<QPushButton>(QStringLiteral("Option1(%1)").arg(i)));
        }
        for (int i = 0; i < buckling::SchemeCount; ++i) {
            schemeButtons.push_back(Find<QPushButton>(QStringLiteral("Command1(%1)").arg(i)));
        }
        aboutButton = Find<QPushButton>("Command2");
        helpButton = Find<QPushButton>("Command3");
    }

    Snapshot Capture() {
        Snapshot s;
        s.tubeDown = sectionButtons[0]->isChecked();
        s.arbitraryDown = sectionButtons[1]->isChecked();
        s.diamShown = Shown(QStringLiteral("txtDiamInert"));
        s.thickShown = Shown(QStringLiteral("txtThick"));
        s.thickCaptionShown = Shown(QStringLiteral("Label6(1)")) && Shown(QStringLiteral("Label3"));
        s.heading = Text(QStringLiteral("Label1(0)"));
        s.diamSymbol = Text(QStringLiteral("Label6(0)"));
        s.diamUnit = Text(QStringLiteral("Label2"));
        s.diam = inputs[0]->text();
        s.thick = inputs[1]->text();
        s.modulus = inputs[2]->text();
        s.length = inputs[3]->text();
        s.result = resultBox->text();
        s.symbol = Text(QStringLiteral("Label7"));
        s.unit = Text(QStringLiteral("Label8"));
        s.material = combo->currentIndex();
        s.materialText = combo->currentText();
        return s;
    }

    // ---- Actions: each does what a user does, and says what it meant to do -----------

    // Runs one action and closes, the way a user might, every message box it opens.
    std::vector<SeenBox> Closing(const std::function<void()>& action) {
        return CatchBoxes(action, [this](QMessageBox* box) {
            // Keys go where the box's focus is, as the window system sends them.
            QWidget* keys = box->focusWidget() != nullptr ? box->focusWidget() : box;
            switch (dice.Below(4)) {
            case 0:
                QTest::keyClick(keys, Qt::Key_Escape);
                break;
            case 1:
                QTest::keyClick(keys, Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(keys, Qt::Key_Space);
                break;
            default:
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
    }

    // What pressing `button` means.
    Effect Meaning(QAbstractButton* button) {
        Effect effect;
        for (int i = 0; i < 2; ++i) {
            if (button == sectionButtons[i]) {
                effect.section = i;
            }
        }
        for (int i = 0; i < buckling::SchemeCount; ++i) {
            if (button == schemeButtons[i]) {
                effect.scheme = i;
            }
        }
        if (button == aboutButton) {
            effect.infoTitle = QText(expected::kAboutTitle);
        }
        if (button == helpButton) {
            effect.infoTitle = QText(expected::kHelpTitle);
        }
        return effect;
    }

    QPoint SomewhereIn(QWidget* control) {
        return {1 + dice.Below(std::max(1, control->width() - 2)),
                1 + dice.Below(std::max(1, control->height() - 2))};
    }

    bool OnMaterialList(QWidget* control) {
        return control != nullptr && (control == combo || combo->isAncestorOf(control));
    }

    std::vector<QLineEdit*> VisibleBoxes() {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : inputs) {
            if (box->isVisibleTo(&window)) {
                boxes.push_back(box);
            }
        }
        boxes.push_back(resultBox);
        boxes.push_back(combo->lineEdit());
        return boxes;
    }

    Effect ClickButton(std::string& log) {
        std::vector<QPushButton*> buttons = schemeButtons;
        buttons.insert(buttons.end(), sectionButtons.begin(), sectionButtons.end());
        buttons.insert(buttons.end(), sectionButtons.begin(), sectionButtons.end());
        if (dice.Chance(10)) {
            buttons.push_back(dice.Chance(50) ? aboutButton : helpButton);
        }
        QPushButton* button = dice.Pick(buttons);
        log = "click " + button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, SomewhereIn(button));
        return Meaning(button);
    }

    // A click on a random point of the window, whatever is there.
    Effect ClickAnywhere(std::string& log) {
        const QPoint at(dice.Below(window.width()), dice.Below(window.height()));
        QWidget* target = window.childAt(at);
        if (target == nullptr) {
            target = &window;
        }
        log = "click at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " (" +
              target->metaObject()->className() + " " + target->objectName().toStdString() + ")";
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, at));
        if (OnMaterialList(target)) {
            Effect effect;
            effect.mayPick = combo->view()->isVisible(); // the click opened the list
            if (combo->view()->isVisible()) {
                // A list opened by a press ignores releases for a double-click interval,
                // so that the press's own release picks nothing; a person is slower.
                QTest::qWait(QApplication::doubleClickInterval() + 50);
            }
            CloseListIfOpen(log);
            return effect;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            return Meaning(button);
        }
        return {};
    }

    void CloseListIfOpen(std::string& log) {
        QAbstractItemView* list = combo->view();
        if (!list->isVisible()) {
            return;
        }
        if (dice.Chance(25)) {
            log += ", Esc on the list";
            QTest::keyClick(list, Qt::Key_Escape);
        } else {
            const int row = dice.Below(combo->count());
            log += ", row " + std::to_string(row);
            const QRect item = list->visualRect(list->model()->index(row, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        }
        QElapsedTimer waited;
        waited.start();
        while (list->isVisible() && waited.elapsed() < 2000) {
            QTest::qWait(5);
        }
        EXPECT_FALSE(list->isVisible()) << "the material list stayed open";
    }

    Effect PickFromList(std::string& log) {
        log = "open the material list";
        combo->showPopup();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(combo->view()->window()));
        CloseListIfOpen(log);
        Effect effect;
        effect.mayPick = true;
        return effect;
    }

    // A wheel turn over a control: it picks a material only over the focused material
    // box, and never moves the focus.
    Effect Wheel(std::string& log) {
        const std::vector<QWidget*> targets{combo,     combo->lineEdit(), inputs[2],
                                            inputs[3], schemeButtons[0],  sectionButtons[1]};
        QWidget* target = dice.Pick(targets);
        const int notches = dice.Pick(std::vector{-1, 1, -2});
        QWidget* focus = QApplication::focusWidget();
        log = "wheel " + std::to_string(notches) + " over " +
              (target == combo->lineEdit() ? std::string("cmbMaterial's field")
                                           : target->objectName().toStdString()) +
              (combo->hasFocus() ? " (cmbMaterial focused)" : "");
        Effect effect;
        effect.mayPick = OnMaterialList(target) && combo->hasFocus();
        TurnWheel(target, notches, SomewhereIn(target));
        EXPECT_EQ(QApplication::focusWidget(), focus) << "the wheel moved the focus";
        return effect;
    }

    QAccessibleInterface* Face(QWidget* control) {
        return QAccessible::queryAccessibleInterface(control);
    }

    // A screen reader's action on a control, one of those its interface offers.
    Effect AccessibleAction(std::string& log) {
        std::vector<QWidget*> targets{combo, aboutButton, helpButton};
        for (int i = 0; i < 4; ++i) {
            targets.insert(targets.end(), sectionButtons.begin(), sectionButtons.end());
        }
        targets.insert(targets.end(), schemeButtons.begin(), schemeButtons.end());
        for (QLineEdit* box : VisibleBoxes()) {
            targets.push_back(box);
        }
        QWidget* target = dice.Pick(targets);
        QAccessibleActionInterface* actions = Face(target)->actionInterface();
        const QStringList names = actions != nullptr ? actions->actionNames() : QStringList();
        log = "screen reader on " + (target == combo->lineEdit()
                                         ? std::string("cmbMaterial's field")
                                         : target->objectName().toStdString());
        if (names.isEmpty()) {
            log += ": no action";
            return {};
        }
        const QString name = dice.Pick(names);
        log += ": " + name.toStdString();
        Effect effect;
        if (auto* button = qobject_cast<QAbstractButton*>(target);
            button != nullptr && name != QAccessibleActionInterface::setFocusAction()) {
            effect = Meaning(button);
        }
        actions->doAction(name);
        if (auto* button = qobject_cast<QAbstractButton*>(target); button && button->isDown()) {
            // Press animates a click: the click itself comes a moment later.
            EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }));
        }
        if (target == combo) {
            effect.mayPick = combo->view()->isVisible();
            if (effect.mayPick) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(combo->view()->window()));
                QTest::qWait(QApplication::doubleClickInterval() + 50);
            }
            CloseListIfOpen(log);
        }
        return effect;
    }

    // A screen reader's edit of a box's text: an insertion, a deletion, or a new text,
    // long ones included. What fits the box arrives whole; what does not is refused.
    Effect AccessibleEdit(std::string& log) {
        QLineEdit* box = dice.Pick(VisibleBoxes());
        QAccessibleEditableTextInterface* editable = Face(box)->editableTextInterface();
        const QString before = box->text();
        const QString text = dice.Chance(3) ? dice.Pick(kBigTexts) : RandomText();
        const int length = static_cast<int>(before.size());
        const int from = dice.Below(length + 1);
        const int to = from + dice.Below(length - from + 1);
        QString wanted = before;
        std::string what;
        switch (dice.Below(4)) {
        case 0:
            what = "insert " + Shorten(text).toStdString() + " at " + std::to_string(from);
            editable->insertText(from, text);
            wanted.insert(from, text);
            break;
        case 1:
            what = "replace " + std::to_string(from) + ".." + std::to_string(to) + " with " +
                   Shorten(text).toStdString();
            editable->replaceText(from, to, text);
            wanted.replace(from, to - from, text);
            break;
        case 2:
            what = "delete " + std::to_string(from) + ".." + std::to_string(to);
            editable->deleteText(from, to);
            wanted.remove(from, to - from);
            break;
        default:
            what = "set the text to " + Shorten(text).toStdString();
            Face(box)->setText(QAccessible::Value, text);
            wanted = text;
        }
        log = "screen reader: " + what + " in " +
              (OnMaterialList(box) ? std::string("cmbMaterial's field")
                                   : box->objectName().toStdString());
        const QString& expected = wanted.size() <= kMaxTextLength ? wanted : before;
        EXPECT_TRUE(box->text() == expected)
            << "the box holds " << Shorten(box->text()).toStdString() << ", expected "
            << Shorten(expected).toStdString();
        Effect effect;
        effect.edited = box;
        return effect;
    }

    // Types a text one key press a character (a character outside the 16-bit range
    // arrives as one key press carrying both halves, as from an input method).
    static void TypeCharacters(QWidget* target, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                    ? 2
                    : 1;
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, length),
                                Qt::NoModifier);
            i += length - 1;
        }
    }

    QString RandomText() {
        QString text = dice.Pick(kHostileTexts);
        if (dice.Chance(20)) {
            text += dice.Pick(kHostileTexts);
        }
        return text;
    }

    // Clicks into a box, empties it (or not) and types or pastes a text.
    Effect Enter(std::string& log) {
        const std::vector<QLineEdit*> boxes = VisibleBoxes();
        QLineEdit* box = dice.Pick(boxes);
        const QString name =
            OnMaterialList(box) ? QStringLiteral("cmbMaterial's field") : box->objectName();
        const bool empty = dice.Chance(80) || box->text().size() > 1000;
        const bool paste = dice.Chance(30);
        const QString text = RandomText();
        log = std::string(paste ? "paste " : "type ") + Shorten(text).toStdString() +
              (empty ? " into emptied " : " at the end of ") + name.toStdString();
        QTest::mouseClick(box, Qt::LeftButton, {}, SomewhereIn(box));
        if (empty) {
            QTest::keyClick(KeysTarget(box), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(KeysTarget(box), dice.Chance(50) ? Qt::Key_Delete : Qt::Key_Backspace);
        } else {
            QTest::keyClick(KeysTarget(box), Qt::Key_End);
        }
        const QString before = box->text();
        if (paste) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(KeysTarget(box), Qt::Key_V, Qt::ControlModifier);
            // A paste keeps every character, control characters included.
            EXPECT_TRUE(box->text() == before + text)
                << "pasting into " << name.toStdString() << " gave "
                << Shorten(box->text()).toStdString();
        } else {
            TypeCharacters(KeysTarget(box), text);
            // The material field keeps what is typed letter for letter: nothing completes it.
            const bool printable =
                std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
            if (OnMaterialList(box) && printable) {
                EXPECT_TRUE(box->text() == before + text)
                    << "typing into " << name.toStdString() << " gave "
                    << Shorten(box->text()).toStdString();
            }
        }
        Effect effect;
        effect.edited = box;
        return effect;
    }

    // Keys on whatever has the focus: moving, editing, undoing, pressing.
    Effect Keys(std::string& log) {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        const std::vector<Key> keys{
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Return, Qt::NoModifier, "Enter"},
            {Qt::Key_Escape, Qt::NoModifier, "Esc"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
            {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        };
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || !window.isAncestorOf(focus)) {
            focus = sectionButtons[0];
            focus->setFocus();
        }
        const Key& key = dice.Pick(keys);
        log = std::string(key.name) + " on " + focus->metaObject()->className() + " " +
              (OnMaterialList(focus) ? std::string("cmbMaterial")
                                     : focus->objectName().toStdString());
        auto* box = qobject_cast<QLineEdit*>(focus);
        if (key.key == Qt::Key_V && box != nullptr && box->text().size() > 1000) {
            log += " (skipped: the box holds a long text)";
            return {}; // keeps the run short: long texts are pasted by BigPaste alone
        }
        QTest::keyClick(focus, key.key, key.modifiers);
        Effect effect;
        if (OnMaterialList(focus)) {
            // Only the arrows pick; Enter, Tab and the editing keys leave the row as it is.
            effect.mayPick = key.key == Qt::Key_Up || key.key == Qt::Key_Down;
            effect.edited = combo->lineEdit();
            CloseListIfOpen(log);
        } else if (box != nullptr) {
            effect.edited = box;
        } else if (auto* button = qobject_cast<QAbstractButton*>(focus);
                   button != nullptr && key.key == Qt::Key_Space) {
            effect = Meaning(button);
        }
        return effect;
    }

    // ---- Checks ----------------------------------------------------------------------

    // Checks one action's outcome against the window's rules; false on a broken rule.
    bool Check(const Snapshot& before, const Effect& effect, const std::vector<SeenBox>& boxes,
               const std::vector<int>& picked) {
        const Snapshot after = Capture();
        Snapshot expected = before;

        if (effect.section) {
            const bool tube = *effect.section == 0;
            const SectionView& view = ViewOf(tube ? Kind::Tube : Kind::Arbitrary);
            expected.tubeDown = tube;
            expected.arbitraryDown = !tube;
            expected.diamShown = view.firstShown;
            expected.thickShown = view.secondShown;
            expected.thickCaptionShown = view.secondCaptionsShown;
            expected.heading = view.heading;
            expected.diamSymbol = view.firstSymbol;
            expected.diamUnit = view.firstUnit;
        }

        if (effect.scheme) {
            // A scheme press reads the boxes as they were; the core says what must follow.
            const buckling::CalcInput input{
                before.tubeDown        ? buckling::SectionKind::Tube
                : before.arbitraryDown ? buckling::SectionKind::Arbitrary
                                       : buckling::SectionKind::None,
                before.diam.toStdString(),
                before.thick.toStdString(),
                before.modulus.toStdString(),
                before.length.toStdString(),
                *effect.scheme,
            };
            const auto outcome = buckling::CalcCriticalLoad(input, separator.toStdString());
            if (const auto* warning = std::get_if<buckling::CalcWarning>(&outcome)) {
                const QString text = QString::fromStdString(warning->text);
                ++tally.warnings[text];
                EXPECT_EQ(boxes.size(), 1u) << "a warning is one box";
                if (!boxes.empty()) {
                    EXPECT_EQ(boxes[0].title, kWarningTitle);
                    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
                    EXPECT_EQ(boxes[0].text, text);
                    EXPECT_TRUE(kFixedWarnings.contains(boxes[0].text))
                        << boxes[0].text.toStdString();
                }
            } else {
                const auto& result = std::get<buckling::CalcResult>(outcome);
                ++tally.results;
                EXPECT_TRUE(boxes.empty())
                    << "a result with a box: " << boxes[0].text.toStdString();
                expected.result = QString::fromStdString(result.value);
                expected.symbol = QString::fromStdString(result.symbol);
                expected.unit = QString::fromStdString(result.unit);
            }
        } else if (!effect.infoTitle.isEmpty()) {
            EXPECT_EQ(boxes.size(), 1u);
            if (!boxes.empty()) {
                EXPECT_EQ(boxes[0].title, effect.infoTitle);
                EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
            }
        } else {
            EXPECT_TRUE(boxes.empty()) << "a box out of nowhere: " << boxes[0].title.toStdString();
        }

        tally.picks += static_cast<int>(picked.size());
        if (!picked.empty()) {
            EXPECT_TRUE(effect.mayPick) << "a material was picked by something else";
            EXPECT_EQ(after.materialText, combo->itemText(after.material))
                << "the field does not show the row picked";
            // The last pick wins; a row that is no material leaves the modulus alone.
            for (const int row : picked) {
                if (buckling::MaterialModulusText(row).has_value()) {
                    expected.modulus = ModulusOf(row);
                }
            }
        }
        if (effect.mayPick) {
            expected.material = after.material;
            expected.materialText = after.materialText;
        }
        if (effect.edited == combo->lineEdit()) {
            expected.materialText = after.materialText;
        }
        // The box typed into holds whatever the typing made of it; nothing else does.
        if (effect.edited == inputs[0]) {
            expected.diam = after.diam;
        } else if (effect.edited == inputs[1]) {
            expected.thick = after.thick;
        } else if (effect.edited == inputs[2]) {
            expected.modulus = after.modulus;
        } else if (effect.edited == inputs[3]) {
            expected.length = after.length;
        } else if (effect.edited == resultBox) {
            expected.result = after.result;
        }

        // Independent of the above: what is on view follows the section kind.
        EXPECT_FALSE(after.tubeDown && after.arbitraryDown) << "both section buttons down";
        EXPECT_EQ(after.diamShown, after.tubeDown || after.arbitraryDown);
        EXPECT_EQ(after.thickShown, after.tubeDown);
        EXPECT_TRUE(window.isVisible()) << "the window closed";
        for (QLineEdit* box : VisibleBoxes()) {
            EXPECT_LE(box->text().size(), kMaxTextLength) << box->objectName().toStdString();
        }

        const std::string differences = Differences(after, expected);
        EXPECT_TRUE(differences.empty()) << differences;
        return !testing::Test::HasFailure();
    }

    // Pastes a megabyte into a box, presses schemes and empties the box again: a long
    // text makes every later repaint and key slow, so it does not stay for other actions.
    bool BigPaste(std::string& log) {
        const std::vector<QLineEdit*> boxes = VisibleBoxes();
        QLineEdit* box = dice.Pick(boxes);
        const QString& text = dice.Pick(kBigTexts);
        log = "paste " + Shorten(text).toStdString() + " into " +
              (OnMaterialList(box) ? std::string("cmbMaterial") : box->objectName().toStdString());
        Snapshot before = Capture();
        picks.clear();
        QTest::mouseClick(box, Qt::LeftButton, {}, SomewhereIn(box));
        QTest::keyClick(KeysTarget(box), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(KeysTarget(box), Qt::Key_Delete);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(KeysTarget(box), Qt::Key_V, Qt::ControlModifier);
        // Taken whole, or refused whole when longer than a box takes.
        const qsizetype kept = text.size() <= kMaxTextLength ? text.size() : 0;
        EXPECT_TRUE(box->text() == text.left(kept))
            << "the box kept " << box->text().size() << " of " << text.size() << " characters";
        Effect pasted;
        pasted.edited = box;
        if (!Check(before, pasted, {}, picks)) {
            return false;
        }
        for (int presses = 1 + dice.Below(2); presses > 0; --presses) {
            const int scheme = dice.Below(buckling::SchemeCount);
            log += ", press Command1(" + std::to_string(scheme) + ")";
            before = Capture();
            picks.clear();
            const auto seen =
                Closing([&] { QTest::mouseClick(schemeButtons[scheme], Qt::LeftButton); });
            if (!Check(before, Meaning(schemeButtons[scheme]), seen, picks)) {
                return false;
            }
        }
        log += ", empty it";
        before = Capture();
        picks.clear();
        QTest::mouseClick(box, Qt::LeftButton, {}, SomewhereIn(box));
        QTest::keyClick(KeysTarget(box), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(KeysTarget(box), Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QString());
        QApplication::clipboard()->setText(QStringLiteral("50"));
        return Check(before, pasted, {}, picks);
    }

    // A box that got a long text back (undo brings it back) is emptied before anything
    // else, as BigPaste does; false when none holds one.
    bool EmptyLongText(std::string& log, Effect& effect) {
        for (QLineEdit* box : VisibleBoxes()) {
            if (box->text().size() > 1000) {
                log = "empty " +
                      (OnMaterialList(box) ? std::string("cmbMaterial")
                                           : box->objectName().toStdString()) +
                      " of its " + std::to_string(box->text().size()) + " characters";
                QTest::mouseClick(box, Qt::LeftButton, {}, SomewhereIn(box));
                QTest::keyClick(KeysTarget(box), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(KeysTarget(box), Qt::Key_Delete);
                effect.edited = box;
                return true;
            }
        }
        return false;
    }

    Dice dice{SeedFromEnvironment()};
    QString separator = QLocale::system().decimalPoint();
    std::vector<QLineEdit*> inputs; // txtDiamInert, txtThick, txtModYunga, txtLength
    QLineEdit* resultBox = nullptr;
    QComboBox* combo = nullptr;
    std::vector<QPushButton*> sectionButtons, schemeButtons;
    QPushButton* aboutButton = nullptr;
    QPushButton* helpButton = nullptr;
    std::vector<int> picks; // rows the material list reported as picked during an action
    struct {
        int results = 0, picks = 0;
        std::map<QString, int> warnings;
    } tally; // what the run reached, printed at its end

public:
    static std::uint64_t SeedFromEnvironment() {
        bool ok = false;
        const qulonglong seed = qEnvironmentVariable("KRAVELON_MONKEY_SEED").toULongLong(&ok);
        return ok ? seed : kDefaultSeed;
    }
    static int StepsFromEnvironment() {
        bool ok = false;
        const int steps = qEnvironmentVariableIntValue("KRAVELON_MONKEY_STEPS", &ok);
        return ok && steps > 0 ? steps : kDefaultSteps;
    }
};

TEST_F(MonkeyTest, RandomUserActionsKeepTheWindowsRules) {
    const std::uint64_t seed = SeedFromEnvironment();
    const int steps = StepsFromEnvironment();
    std::deque<std::string> history; // the last actions, for the failure message
    const auto replay = [&] {
        std::string out = "seed " + std::to_string(seed) +
                          " (KRAVELON_MONKEY_SEED=" + std::to_string(seed) +
                          " replays it); last actions:\n";
        for (const auto& line : history) {
            out += "  " + line + "\n";
        }
        return out;
    };
    for (int step = 0; step < steps; ++step) {
        std::string log;
        const int roll = dice.Below(1000);
        bool kept = true;
        if (roll < 2) {
            kept = BigPaste(log);
        } else {
            const Snapshot before = Capture();
            picks.clear();
            Effect effect;
            const auto seen = Closing([&] {
                if (EmptyLongText(log, effect)) {
                    return;
                }
                if (roll < 300) {
                    effect = ClickButton(log);
                } else if (roll < 380) {
                    effect = ClickAnywhere(log);
                } else if (roll < 430) {
                    effect = PickFromList(log);
                } else if (roll < 480) {
                    effect = Wheel(log);
                } else if (roll < 530) {
                    effect = AccessibleAction(log);
                } else if (roll < 560) {
                    effect = AccessibleEdit(log);
                } else if (roll < 790) {
                    effect = Enter(log);
                } else {
                    effect = Keys(log);
                }
            });
            kept = Check(before, effect, seen, picks);
        }
        history.push_back(std::to_string(step) + ": " + log);
        if (history.size() > 12) {
            history.pop_front();
        }
        if (!kept) {
            FAIL() << "rule broken at step " << step << "; " << replay();
        }
    }
    int warnings = 0;
    for (const auto& [text, count] : tally.warnings) {
        warnings += count;
    }
    std::printf("monkey: %d actions, seed %llu: %d results, %d warnings (%zu of the %lld texts), "
                "%d material picks\n",
                steps, static_cast<unsigned long long>(seed), tally.results, warnings,
                tally.warnings.size(), static_cast<long long>(kFixedWarnings.size()), tally.picks);
}

} // namespace
