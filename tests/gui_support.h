// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Shared pieces of the window tests: finding a control by its object name, typing,
// clicking, and catching the modal boxes that a click opens without blocking the test.
#pragma once

#include "core/buckling.h"
#include "tests/warning_texts.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// The texts the tests expect, from their own copy.
namespace expected = warning_texts;

// A text of the tests' copy (tests/warning_texts.h), as Qt holds it.
inline QString QText(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// What a result of the load (0 a force, 1 a distributed load) speaks, with these digits.
inline QString SpokenResult(std::size_t load, const QString& digits) {
    return QText(expected::kSpokenResults.at(load)).replace(QStringLiteral("{}"), digits);
}

// Lets the test framework print Qt texts in its failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    if (text.size() > 80) { // a pasted megabyte would bury the message
        *out << '"' << text.left(40).toStdString() << "...\" (" << text.size() << " characters)";
    } else {
        *out << '"' << text.toStdString() << '"';
    }
}

// Types any text, one key press a character, as a keyboard with that layout would;
// QTest::keyClicks only knows the Latin-1 letters.
inline void TypeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Turns the mouse wheel over `target` by `notches` (up when positive), as the window
// system delivers it: to the window, which hands it to the control under the pointer,
// with the focus rules that a real wheel has.
inline void TurnWheel(QWidget* target, int notches, std::optional<QPoint> at = std::nullopt) {
    QWidget* top = target->window();
    const QPointF inWindow = target->mapTo(top, at.value_or(target->rect().center()));
    QWheelEvent wheel(inWindow, top->mapToGlobal(inWindow), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(top->windowHandle(), &wheel); // sendEvent would make it a synthetic one
}

// Whether a label's text, set in `font`, shows whole: a label may reach past its
// container's edge, and only the part on view counts (a centred text loses on both sides).
inline bool ShowsWhole(const QLabel* label, const QFont& font) {
    const double needed = QFontMetricsF(font).horizontalAdvance(label->text());
    const QRect visible = label->contentsRect().intersected(
        label->parentWidget()->contentsRect().translated(-label->pos()));
    double room = visible.width();
    if (label->alignment() & Qt::AlignHCenter) {
        const double free = label->contentsRect().width() - needed;
        room = visible.right() - label->contentsRect().left() - free / 2 + 1;
    }
    return needed <= room;
}

// The decimal separator the user's locale should give, set by the test run.
inline QString ExpectedSeparator() {
    const QString set = qEnvironmentVariable("EXPECTED_DECIMAL_SEPARATOR");
    return set.isEmpty() ? QStringLiteral(".") : set;
}

// A number written with a point, as the window writes it under the expected separator.
inline QString WithSeparator(QString pointText) {
    return pointText.replace(u'.', ExpectedSeparator());
}

// The section kinds: none chosen (as at the start), the tube, the arbitrary section.
enum class Kind { None, Tube, Arbitrary };

// What the section box shows for a kind.
struct SectionView {
    QString heading;                  // Label1(0)
    QString firstSymbol, firstUnit;   // Label6(0), Label2
    bool firstShown, secondShown;     // txtDiamInert, txtThick
    bool secondCaptionsShown;         // Label6(1) and Label3
    QString secondSymbol, secondUnit; // Label6(1), Label3 (while shown with txtThick)
};

inline const SectionView& ViewOf(Kind kind) {
    static const SectionView views[] = {
        {QText(expected::kSectionHeading), {}, {}, false, false, true, {}, {}},
        {QText(expected::kTubeHeading), QText(expected::kDiameterSymbol),
         QText(expected::kMillimetres), true, true, true, QText(expected::kWallSymbol),
         QText(expected::kMillimetres)},
        {QText(expected::kArbitraryHeading),
         QText(expected::kInertiaSymbol),
         QText(expected::kInertiaUnit),
         true,
         false,
         false,
         {},
         {}},
    };
    return views[static_cast<int>(kind)];
}

// What the user saw in a message box.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QMessageBox::StandardButton> buttons;
};

// How a caught message box is closed: keys or a click, as a user closes it.
using BoxCloser = std::function<void(QMessageBox*)>;

// Runs `action` and closes every message box it opens: with a click on its OK button, or
// with `close`, which may use the keys and so waits until the box has the focus (a box
// that has not had it for 2 s is closed and marked "(never had the focus)": a failure,
// not a hang). A box that `close` leaves open is closed and marked "(did not close)".
// Returns what the boxes showed, in order.
inline std::vector<SeenBox> CatchBoxes(const std::function<void()>& action,
                                       const BoxCloser& close = nullptr) {
    std::vector<SeenBox> seen;
    QTimer poll;
    poll.setInterval(0);
    QElapsedTimer unfocused; // how long a box has been up without the focus
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            unfocused.invalidate();
            return;
        }
        SeenBox shown{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton* button : box->buttons()) {
            shown.buttons.push_back(box->standardButton(button));
        }
        if (close != nullptr && !box->isActiveWindow()) {
            if (!unfocused.isValid()) {
                unfocused.start();
            } else if (unfocused.elapsed() > 2000) {
                shown.title += QStringLiteral(" (never had the focus)");
                seen.push_back(shown);
                box->done(0);
            }
            return;
        }
        unfocused.invalidate();
        seen.push_back(shown);
        if (close != nullptr) {
            close(box);
        } else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        if (box->isVisible()) {
            box->done(0); // the window must never be left behind a box
            seen.back().title += QStringLiteral(" (did not close)");
        }
    });
    poll.start();
    action();
    QApplication::processEvents();
    poll.stop();
    return seen;
}

// A control of the window looked up by its object name. One that is missing fails the
// test with its name and ends it, rather than leaving a null pointer to be dereferenced.
template <typename T = QWidget> T* FindControl(QWidget& window, const QString& name) {
    auto* found = window.findChild<T*>(name);
    if (found == nullptr) {
        const std::string message =
            "no control " + name.toStdString() + " of type " + T::staticMetaObject.className();
        [&message] { FAIL() << message; }();
        throw std::runtime_error(message); // the test framework ends the test on it
    }
    return found;
}

// Clicks a control of the window with the left button, at its centre.
inline void ClickControl(QWidget& window, const QString& name) {
    QTest::mouseClick(FindControl(window, name), Qt::LeftButton);
}

// Replaces a box's text the way a user does: select all, delete, type.
inline void TypeInto(QWidget& window, const QString& name, const QString& text) {
    auto* box = FindControl<QLineEdit>(window, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    TypeText(box, text);
}

// Enters a steel tube 50 x 5, 2 m long, with the modulus typed.
inline void EnterTube(QWidget& window) {
    ClickControl(window, QStringLiteral("Option1(0)"));
    TypeInto(window, QStringLiteral("txtDiamInert"), QStringLiteral("50"));
    TypeInto(window, QStringLiteral("txtThick"), QStringLiteral("5"));
    TypeInto(window, QStringLiteral("txtModYunga"), QStringLiteral("2e5"));
    TypeInto(window, QStringLiteral("txtLength"), QStringLiteral("2000"));
}

// Where the keys for a box go: the material box takes them for its edit field.
inline QWidget* KeysTarget(QLineEdit* box) {
    return box->focusProxy() != nullptr ? box->focusProxy() : box;
}

// The control that has the keyboard focus, named as the window names it: the material
// box's edit field has no name and answers for the box.
inline QString FocusedName() {
    QWidget* focus = QApplication::focusWidget();
    while (focus != nullptr && focus->objectName().isEmpty()) {
        focus = focus->parentWidget();
    }
    return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

// The modulus text that a pick of material row `row` writes; none for a row that is no
// material.
inline QString ModulusOf(int row) {
    const auto text = buckling::MaterialModulusText(row);
    return text ? QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())) : QString();
}

// A shown, active Form1 and the few ways a user reaches its controls by name.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }

    template <typename T = QWidget> T* Find(const QString& name) {
        return FindControl<T>(window, name);
    }
    void Click(const QString& name) { ClickControl(window, name); }
    void Type(const QString& name, const QString& text) { TypeInto(window, name, text); }
    void EnterTube() { ::EnterTube(window); }
    // Presses a scheme button with the mouse; the message boxes it opened, if any.
    std::vector<SeenBox> PressScheme(int scheme) {
        return CatchBoxes([&] { Click(QStringLiteral("Command1(%1)").arg(scheme)); });
    }
    // Presses a button with Space, as a keyboard user does; the message boxes it opened.
    std::vector<SeenBox> PressWithSpace(const QString& name) {
        QWidget* button = Find(name);
        button->setFocus();
        return CatchBoxes([&] { QTest::keyClick(button, Qt::Key_Space); });
    }

    // The text a control shows: a caption's, a box's, the material box's field's or a
    // button's.
    QString Text(const QString& name) {
        QWidget* control = Find(name);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            return label->text();
        }
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            return box->text();
        }
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            return combo->currentText();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            return button->text();
        }
        ADD_FAILURE() << name.toStdString() << " shows no text";
        return {};
    }
    // Whether a control is on view in the shown window.
    bool Shown(const QString& name) { return Find(name)->isVisibleTo(&window); }

    Form1 window;
};
