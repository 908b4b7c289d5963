// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Shared pieces of the window tests: the application, and catching the modal boxes
// that a click opens without blocking the test.
#pragma once

#include "ui/main_window.h"

#include <QApplication>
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
#include <vector>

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

// What the user saw in a message box.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QMessageBox::StandardButton> buttons;
};

// Runs `action` and closes, with a click on its OK button, every message box it opens.
// Returns what the boxes showed, in order.
inline std::vector<SeenBox> CatchBoxes(const std::function<void()>& action) {
    std::vector<SeenBox> seen;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        SeenBox shown{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton* button : box->buttons()) {
            shown.buttons.push_back(box->standardButton(button));
        }
        seen.push_back(shown);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            box->done(0);
        }
    });
    poll.start();
    action();
    QApplication::processEvents();
    poll.stop();
    return seen;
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
        auto* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
        return found;
    }
    void Click(const QString& name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
    // Replaces a box's text the way a user does: select all, delete, type.
    void Type(const QString& name, const QString& text) {
        auto* box = Find<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        TypeText(box, text);
    }

    Form1 window;
};
