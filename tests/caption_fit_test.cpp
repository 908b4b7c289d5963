// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The window under desktop fonts other than the default: its font is the desktop's, one
// step smaller, and every caption it shows is whole, set at the widest stretch at which it
// is whole, in every state of the window.
#include "tests/gui_support.h"

#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct DesktopFont {
    const char* family;
    double points; // 0 when given in pixels
    int pixels;
};

QFont Make(const DesktopFont& desktop) {
    QFont font(QString::fromUtf8(desktop.family));
    if (desktop.points > 0) {
        font.setPointSizeF(desktop.points);
    } else {
        font.setPixelSize(desktop.pixels);
    }
    return font;
}

std::string Describe(const DesktopFont& desktop) {
    return std::string(desktop.family) + " " +
           (desktop.points > 0 ? std::to_string(desktop.points) + " pt"
                               : std::to_string(desktop.pixels) + " px");
}

// Families installed for the program and its benchmarks, each up to the largest size at
// which its widest symbol ("D =") still fits its 17-pixel column at 70 %.
const std::vector<DesktopFont> kDesktopFonts{
    {"Noto Sans", 9, 0},    {"Noto Sans", 10, 0},   {"Noto Sans", 11, 0},   {"Noto Sans", 0, 12},
    {"Noto Sans", 0, 13},   {"Noto Sans", 0, 14},   {"Noto Sans", 0, 16},   {"DejaVu Sans", 9, 0},
    {"DejaVu Sans", 0, 12}, {"DejaVu Sans", 0, 13}, {"DejaVu Sans", 0, 14}, {"Cantarell", 9, 0},
    {"Cantarell", 11, 0},   {"Cantarell", 0, 12},   {"Cantarell", 0, 14},   {"Sans Serif", 0, 14},
};

// Gives the application a desktop font for as long as it lives, as a desktop's settings
// would before the program starts.
class WithDesktopFont {
public:
    explicit WithDesktopFont(const QFont& font) : saved_(QApplication::font()) {
        QApplication::setFont(font);
    }
    ~WithDesktopFont() { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

int StretchOf(const QWidget* control) {
    const int stretch = control->font().stretch();
    return stretch == QFont::AnyStretch ? 100 : stretch;
}

// The control's font at another stretch; at 100 the unstretched font it would have had.
QFont AtStretch(const QWidget* control, int stretch) {
    QFont font = control->parentWidget()->font();
    if (stretch < 100) {
        font.setStretch(stretch);
    }
    return font;
}

bool Whole(const QLabel* label, const QFont& font) {
    return ShowsWhole(label, font);
}

// Whether a button's caption, set in `font`, is whole: the button is as wide as its size
// hint asks, or wider.
bool Whole(QPushButton* button, const QFont& font) {
    const QFont shown = button->font();
    button->setFont(font);
    const bool whole = button->sizeHint().width() <= button->width();
    button->setFont(shown);
    return whole;
}

// Every caption on view is whole at its stretch and would not be at any wider one. Returns
// how many were condensed.
template <typename Control> int ExpectWidestWholeStretch(Form1& window, const char* state) {
    int condensed = 0;
    for (Control* control : window.findChildren<Control*>()) {
        if (!control->isVisibleTo(&window) || control->text().isEmpty()) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << state << ": " << control->objectName().toStdString()
                                        << " \"" << control->text().toStdString() << '"');
        const int stretch = StretchOf(control);
        condensed += stretch < 100;
        EXPECT_TRUE(Whole(control, control->font())) << "cut off at " << stretch << " %";
        for (int wider = stretch + 1; wider <= 100; ++wider) {
            EXPECT_FALSE(Whole(control, AtStretch(control, wider)))
                << "whole at " << wider << " %, yet set at " << stretch << " %";
        }
    }
    return condensed;
}

TEST(CaptionFit, EveryCaptionIsWholeAtTheWidestStretchThatFits) {
    int condensed = 0;
    for (const DesktopFont& desktop : kDesktopFonts) {
        SCOPED_TRACE(Describe(desktop));
        const WithDesktopFont font(Make(desktop));
        Form1 window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const auto check = [&](const char* state) {
            condensed += ExpectWidestWholeStretch<QLabel>(window, state);
            condensed += ExpectWidestWholeStretch<QPushButton>(window, state);
        };
        check("after start");
        EnterTube(window);
        ClickControl(window, QStringLiteral("Command1(0)"));
        ASSERT_FALSE(FindControl<QLineEdit>(window, QStringLiteral("txtResult"))->text().isEmpty());
        check("tube, force");
        ClickControl(window, QStringLiteral("Option1(1)"));
        ClickControl(window, QStringLiteral("Command1(1)"));
        check("arbitrary section, distributed load");
    }
    // A table whose fonts condensed nothing would prove nothing about condensing.
    EXPECT_GE(condensed, 20);
}

// The window's font is the desktop's one step smaller, 8/9 of its size, drawn in the face
// the desktop's font is drawn in, whatever name the desktop gives it: a generic one
// included.
TEST(CaptionFit, WindowFontIsTheDesktopsOneStepSmaller) {
    const std::vector<DesktopFont> desktops{
        {"Sans Serif", 9, 0}, {"Serif", 10, 0},       {"Monospace", 0, 13},
        {"Noto Sans", 10, 0}, {"DejaVu Sans", 0, 14}, {"Cantarell", 11, 0},
    };
    for (const DesktopFont& desktop : desktops) {
        SCOPED_TRACE(Describe(desktop));
        const QFont font = Make(desktop);
        QFont smaller = font;
        if (desktop.points > 0) {
            smaller.setPointSizeF(desktop.points * 8 / 9);
        } else {
            smaller.setPixelSize(desktop.pixels * 8 / 9);
        }
        const WithDesktopFont set(font);
        Form1 window;
        const QFontInfo shown(window.font());
        const QFontInfo expected(smaller);
        EXPECT_EQ(shown.family(), expected.family());
        EXPECT_EQ(shown.pixelSize(), expected.pixelSize());
        EXPECT_EQ(shown.style(), expected.style());
        EXPECT_EQ(shown.weight(), expected.weight());
    }
}

} // namespace
