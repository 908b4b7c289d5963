// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The scheme pictures as drawn for each device pixel ratio desktops use: at ratio 1 the
// committed pictures themselves; at the others the same drawing made with the screen's
// pixels, which neither a blown-up nor a smoothed copy of the small picture is.
#include "ui/picture_drawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cmath>
#include <iterator>
#include <set>
#include <string>

namespace {

// Device pixels per logical pixel on the screens desktops offer.
constexpr double kRatios[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

QImage Committed(int scheme) {
    return QImage(QStringLiteral(ASSETS_DIR "/scheme%1.png").arg(scheme))
        .convertToFormat(QImage::Format_Grayscale8);
}

bool Ink(const QImage& grey, int x, int y) {
    return qGray(grey.pixel(x, y)) < 128;
}

std::set<int> Greys(const QImage& image) {
    std::set<int> greys;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c))
                << "colour #" << std::hex << (c & 0xffffffu) << " at " << std::dec << x << "," << y;
            greys.insert(qRed(c));
        }
    }
    return greys;
}

// Share of the ink of `a` that has ink of `b` within `reach` device pixels, with b
// scaled to a's size as positions (not pixels): how much of one drawing the other has.
double InkFoundIn(const QImage& a, const QImage& b, int reach) {
    int ink = 0, found = 0;
    const double sx = double(b.width()) / a.width(), sy = double(b.height()) / a.height();
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!Ink(a, x, y)) {
                continue;
            }
            ++ink;
            bool near = false;
            const int bx = int(x * sx), by = int(y * sy);
            for (int dy = -reach; dy <= reach && !near; ++dy) {
                for (int dx = -reach; dx <= reach && !near; ++dx) {
                    const int px = bx + dx, py = by + dy;
                    near =
                        px >= 0 && py >= 0 && px < b.width() && py < b.height() && Ink(b, px, py);
                }
            }
            found += near;
        }
    }
    return ink == 0 ? 0 : double(found) / ink;
}

class SchemeDrawing : public testing::TestWithParam<double> {};

TEST_P(SchemeDrawing, HasTheRoundedDeviceSizeAndRatio) {
    const double ratio = GetParam();
    for (int scheme = 0; scheme < pictures::kSchemeCount; ++scheme) {
        const QImage drawn = pictures::DrawScheme(scheme, ratio);
        EXPECT_EQ(drawn.size(), QSize(int(std::lround(65 * ratio)), int(std::lround(300 * ratio))))
            << "scheme " << scheme;
        EXPECT_EQ(drawn.devicePixelRatio(), ratio) << "scheme " << scheme;
    }
}

// At most six grey levels, black ink among them, and nothing cut off at the edges.
TEST_P(SchemeDrawing, KeepsToFewGreysAndInsideItsFrame) {
    const double ratio = GetParam();
    for (int scheme = 0; scheme < pictures::kSchemeCount; ++scheme) {
        SCOPED_TRACE(testing::Message() << "scheme " << scheme << " at ratio " << ratio);
        const QImage drawn = pictures::DrawScheme(scheme, ratio);
        const std::set<int> greys = Greys(drawn);
        EXPECT_LE(greys.size(), 6u);
        EXPECT_EQ(*greys.begin(), 0);
        const int right = drawn.width() - 1, bottom = drawn.height() - 1;
        for (int x = 0; x <= right; ++x) {
            EXPECT_FALSE(Ink(drawn, x, 0) || Ink(drawn, x, bottom)) << "column " << x;
        }
        for (int y = 0; y <= bottom; ++y) {
            EXPECT_FALSE(Ink(drawn, 0, y) || Ink(drawn, right, y)) << "row " << y;
        }
    }
}

// The same picture as the committed one: each one's ink is where the other has ink, give
// or take a logical pixel (letters set at another size differ a little in their shapes).
TEST_P(SchemeDrawing, ShowsWhatTheCommittedPictureShows) {
    const double ratio = GetParam();
    const int reach = int(std::ceil(ratio)) + 1;
    for (int scheme = 0; scheme < pictures::kSchemeCount; ++scheme) {
        SCOPED_TRACE(testing::Message() << "scheme " << scheme << " at ratio " << ratio);
        const QImage drawn = pictures::DrawScheme(scheme, ratio);
        const QImage committed = Committed(scheme);
        const QImage blownUp = committed.scaled(drawn.size());
        EXPECT_GE(InkFoundIn(blownUp, drawn, reach), 0.98);
        EXPECT_GE(InkFoundIn(drawn, blownUp, reach), 0.98);
    }
}

// A copy of the small picture blown up pixel for pixel (Qt's plain scaling) is not
// a picture drawn for the ratio: its lines, hatching and letters are the small ones'.
class ScaledSchemeDrawing : public SchemeDrawing {};

TEST_P(ScaledSchemeDrawing, IsNotTheSmallPictureBlownUp) {
    const double ratio = GetParam();
    for (int scheme = 0; scheme < pictures::kSchemeCount; ++scheme) {
        SCOPED_TRACE(testing::Message() << "scheme " << scheme << " at ratio " << ratio);
        const QImage drawn = pictures::DrawScheme(scheme, ratio);
        const QImage blownUp = Committed(scheme).scaled(drawn.size());
        int ink = 0, differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                ink += Ink(drawn, x, y) || Ink(blownUp, x, y);
                differing += Ink(drawn, x, y) != Ink(blownUp, x, y);
            }
        }
        EXPECT_GE(double(differing) / ink, 0.05) << differing << " of " << ink;
    }
}

std::string RatioName(const testing::TestParamInfo<double>& info) {
    return "x" + std::to_string(int(std::lround(info.param * 100)));
}
INSTANTIATE_TEST_SUITE_P(Ratios, SchemeDrawing, testing::ValuesIn(kRatios), RatioName);
// At ratio 1 the picture is the committed one itself.
INSTANTIATE_TEST_SUITE_P(Ratios, ScaledSchemeDrawing,
                         testing::ValuesIn(std::begin(kRatios) + 1, std::end(kRatios)), RatioName);

// The committed pictures are this drawing's: redrawing assets/ changes nothing.
TEST(SchemeDrawingAtRatio1, IsTheCommittedPicture) {
    for (int scheme = 0; scheme < pictures::kSchemeCount; ++scheme) {
        EXPECT_EQ(pictures::DrawScheme(scheme, 1), Committed(scheme))
            << "scheme " << scheme
            << ": the drawing and assets/ part; cmake --build build --target assets";
    }
}

} // namespace
