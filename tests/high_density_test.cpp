// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What the window shows on screens of every device pixel ratio desktops use. The suite
// runs once per ratio (QT_SCALE_FACTOR, as a high-density laptop gives) and once on three
// screens of ratios 1, 1.5 and 2: each scheme button shows, centred and pixel for pixel, the
// picture drawn for the ratio of the screen it is on, and at ratio 1 the committed one.
#include "tests/gui_support.h"

#include "ui/picture_drawing.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

namespace {

QImage Committed(const QString& file) {
    return QImage(QStringLiteral(ASSETS_DIR "/") + file).convertToFormat(QImage::Format_RGB32);
}

// The picture a scheme button should show at `ratio`.
QImage Expected(int scheme, double ratio) {
    QImage picture = ratio == 1 ? Committed(QStringLiteral("scheme%1.png").arg(scheme))
                                : pictures::DrawScheme(scheme, ratio);
    picture = picture.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1);
    return picture;
}

// Where `picture` lies in `screen`, pixel for pixel, within `area`; none if nowhere.
std::optional<QPoint> Find(const QImage& screen, const QImage& picture, const QRect& area) {
    for (int y = area.top(); y + picture.height() <= area.bottom() + 1; ++y) {
        for (int x = area.left(); x + picture.width() <= area.right() + 1; ++x) {
            if (screen.copy(x, y, picture.width(), picture.height()) == picture) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

class HighDensityTest : public WindowTest {
protected:
    double Ratio() const { return window.devicePixelRatio(); }

    // The window's pixels as Qt paints them for its screen, device pixels.
    QImage Shown() {
        QImage shown = window.grab().toImage();
        shown.setDevicePixelRatio(1);
        return shown.convertToFormat(QImage::Format_RGB32);
    }

    // Each scheme button shows the picture for the window's ratio, centred on the button
    // to within a device pixel.
    void ExpectPicturesForTheRatio() {
        const double ratio = Ratio();
        const QImage shown = Shown();
        ASSERT_EQ(shown.size(), window.size() * ratio);
        for (int i = 0; i < pictures::kSchemeCount; ++i) {
            SCOPED_TRACE(testing::Message() << "scheme " << i << " at ratio " << ratio);
            auto* button = Find<QPushButton>(QStringLiteral("Command1(%1)").arg(i));
            const QRectF logical(button->geometry());
            const QPointF centre = logical.center() * ratio;
            const QImage picture = Expected(i, ratio);
            const QPointF half(picture.width() / 2.0, picture.height() / 2.0);
            const QPoint near = (centre - half).toPoint();
            const auto at =
                ::Find(shown, picture,
                       QRect(near - QPoint(3, 3),
                             near + QPoint(3, 3) + QPoint(picture.width(), picture.height())));
            ASSERT_TRUE(at.has_value())
                << "the button does not show the picture drawn for the ratio";
            const QPointF offCentre = QPointF(*at) + half - centre;
            EXPECT_LE(std::abs(offCentre.x()), 1.5) << "horizontally";
            EXPECT_LE(std::abs(offCentre.y()), 1.5) << "vertically";
        }
    }
};

TEST_F(HighDensityTest, RunsAtTheRatioItWasStartedAt) {
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    EXPECT_EQ(Ratio(), factor);
}

TEST_F(HighDensityTest, SchemeButtonsShowThePicturesDrawnForTheRatio) {
    ExpectPicturesForTheRatio();
}

// Each scheme button looks as the desktop's style draws a button of its size and picture;
// at fractional ratios the picture is put on whole device pixels instead, which that
// style does not do, and so only whole ratios are compared.
TEST_F(HighDensityTest, SchemeButtonsLookAsTheDesktopsStyleDrawsThem) {
    const double ratio = Ratio();
    if (ratio != std::floor(ratio)) {
        GTEST_SKIP() << "the pictures are placed apart from the style at ratio " << ratio;
    }
    const auto render = [&](QWidget* button) {
        QImage image(button->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(window.palette().color(QPalette::Window));
        button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    for (int i = 0; i < pictures::kSchemeCount; ++i) {
        SCOPED_TRACE(testing::Message() << "scheme " << i << " at ratio " << ratio);
        auto* button = Find<QPushButton>(QStringLiteral("Command1(%1)").arg(i));
        QPushButton reference(&window); // the desktop's style, in the same window
        reference.setGeometry(button->geometry());
        reference.setIcon(button->icon());
        reference.setIconSize(button->iconSize());
        reference.setAutoDefault(false);
        ASSERT_EQ(reference.style(), QApplication::style());
        EXPECT_EQ(render(button), render(&reference));
    }
}

// A pressed scheme button shows that it is pressed as the style shows it for any push
// button: its picture moves by the style's shift, to within a device pixel, at every ratio.
// Run under a style that shifts (the Windows style, by 1 pixel; Fusion does not shift).
TEST_F(HighDensityTest, PressedSchemeButtonMovesItsPictureAsTheStyleShiftsIt) {
    const double ratio = Ratio();
    auto* first = Find<QPushButton>(QStringLiteral("Command1(0)"));
    const QPointF shift(first->style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal),
                        first->style()->pixelMetric(QStyle::PM_ButtonShiftVertical));
    ASSERT_NE(shift, QPointF()) << "the style shifts no pressed picture: nothing to see";
    const auto render = [&](QWidget* button) {
        QImage image(button->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(window.palette().color(QPalette::Window));
        button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        image.setDevicePixelRatio(1);
        return image;
    };
    for (int i = 0; i < pictures::kSchemeCount; ++i) {
        [&] { // a failed row ends only itself
            SCOPED_TRACE(testing::Message() << "scheme " << i << " at ratio " << ratio);
            auto* button = Find<QPushButton>(QStringLiteral("Command1(%1)").arg(i));
            // The picture is as tall as the button: moved, its last rows go past the edge.
            const int margin = static_cast<int>(std::ceil(3 * ratio));
            const QImage whole = Expected(i, ratio);
            const QImage picture = whole.copy(whole.rect().adjusted(0, 0, -margin, -margin));
            const QImage up = render(button);
            button->setDown(true);
            const QImage down = render(button);
            button->setDown(false);
            const auto atUp = ::Find(up, picture, up.rect());
            const auto atDown = ::Find(down, picture, down.rect());
            ASSERT_TRUE(atUp.has_value()) << "no picture on the released button";
            ASSERT_TRUE(atDown.has_value()) << "no picture on the pressed button";
            const QPointF moved(*atDown - *atUp);
            EXPECT_LT(std::abs(moved.x() - shift.x() * ratio), 1) << "moved by " << moved.x();
            EXPECT_LT(std::abs(moved.y() - shift.y() * ratio), 1) << "moved by " << moved.y();
        }();
    }
}

// The window icon comes at 32 logical pixels in the device pixels of the ratio, drawn
// for them: at ratio 1 the committed 16-colour icon, elsewhere not a blown-up copy of it.
TEST_F(HighDensityTest, WindowIconIsDrawnForTheRatio) {
    const QIcon icon = window.windowIcon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const double ratio = Ratio();
    const QPixmap pixmap = icon.pixmap(QSize(32, 32), ratio);
    EXPECT_EQ(pixmap.size(), QSize(32, 32) * ratio);
    EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
    const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage small = Committed(QStringLiteral("icon.png"));
    if (ratio == 1) {
        EXPECT_EQ(shown, small);
    } else {
        EXPECT_NE(shown, small.scaled(shown.size()));
        EXPECT_NE(shown,
                  small.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

// A caller that asks for a smaller icon, as a task bar may, gets it at that logical size in
// the device pixels of the ratio. Qt 6.8 hands the icon engine that size in logical pixels,
// as its documentation says; Qt 6.4 handed it the size in device pixels. Both come out the
// same here, and a picture made to either size where the other was meant fails.
TEST_F(HighDensityTest, WindowIconAskedSmallerComesAtThatSize) {
    const double ratio = Ratio();
    for (const int side : {16, 22, 24}) {
        const QPixmap pixmap = window.windowIcon().pixmap(QSize(side, side), ratio);
        EXPECT_EQ(pixmap.size(), QSize(side, side) * ratio) << side << " px at ratio " << ratio;
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio) << side << " px at ratio " << ratio;
    }
}

// A picture is made once for a ratio and kept: asked for again, at once or after one for
// another screen, it is the same pixmap, not a new drawing.
TEST_F(HighDensityTest, PicturesAreMadeOncePerRatio) {
    const double ratio = Ratio(), other = ratio == 2 ? 1.5 : 2;
    const auto key = [](const QIcon& icon, QSize size, double at) {
        return icon.pixmap(size, at).cacheKey();
    };
    for (int i = 0; i < pictures::kSchemeCount; ++i) {
        SCOPED_TRACE(testing::Message() << "scheme " << i << " at ratio " << ratio);
        const QIcon icon = Find<QPushButton>(QStringLiteral("Command1(%1)").arg(i))->icon();
        const qint64 first = key(icon, pictures::kSchemeSize, ratio);
        EXPECT_EQ(key(icon, pictures::kSchemeSize, ratio), first);
        key(icon, pictures::kSchemeSize, other);
        EXPECT_EQ(key(icon, pictures::kSchemeSize, ratio), first);
    }
    const QSize side(pictures::kIconSide, pictures::kIconSide);
    const qint64 icon = key(window.windowIcon(), side, ratio);
    key(window.windowIcon(), side, other);
    EXPECT_EQ(key(window.windowIcon(), side, ratio), icon) << "the window icon";
}

// A window dragged to a screen of another ratio is shown there with pictures drawn for
// that screen, and with the committed ones again once back on an ordinary screen. The
// screens take their ratios from Qt's scale factor for each screen, as a desktop may set
// it: Qt 6.8's offscreen platform keeps its windows at ratio 1 on a screen configured with
// another device pixel ratio, where 6.4's gave them the screen's.
TEST_F(HighDensityTest, MovedToAnotherScreenShowsPicturesForIt) {
    std::map<double, QScreen*> byRatio;
    for (QScreen* screen : QGuiApplication::screens()) {
        byRatio[screen->devicePixelRatio()] = screen;
    }
    ASSERT_EQ(byRatio.size(), 3u);
    ASSERT_EQ(byRatio.begin()->first, 1);
    for (double ratio : {1.0, 1.5, 1.0, 2.0, 1.5, 2.0, 1.0}) {
        QScreen* screen = byRatio.at(ratio);
        window.move(screen->geometry().topLeft() + QPoint(20, 20));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.screen() == screen; }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        EXPECT_EQ(Ratio(), ratio);
        ExpectPicturesForTheRatio();
    }
}

} // namespace
