// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Checks the committed pictures in assets/ against what the window relies on:
// the scheme pictures fill a fixed 65 x 300 slot on a white panel and are kept
// to a few grey levels; the icon is a 32 x 32, 16-colour image, and the icon theme's
// sizes and the SVG show its design.
#include "ui/picture_drawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QSvgRenderer>

#include <cstdlib>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Kind { Scheme, Icon };

struct Asset {
    std::string file;
    Kind kind;
};

// A picture for each scheme, then the icon.
const std::vector<Asset> Assets = [] {
    std::vector<Asset> assets;
    for (int i = 0; i < pictures::kSchemeCount; ++i) {
        assets.push_back({"scheme" + std::to_string(i) + ".png", Kind::Scheme});
    }
    assets.push_back({"icon.png", Kind::Icon});
    return assets;
}();

QImage Load(const std::string& file) {
    return QImage(QStringLiteral(ASSETS_DIR "/") + QString::fromStdString(file));
}

std::set<QRgb> Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y) | 0xff000000u);
        }
    }
    return colours;
}

void CheckScheme(const std::string& file, const QImage& image) {
    ASSERT_EQ(image.width(), 65) << file;
    ASSERT_EQ(image.height(), 300) << file;

    const std::set<QRgb> colours = Colours(image);
    std::set<int> levels;
    for (QRgb c : colours) {
        EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c))
            << file << ": colour #" << std::hex << (c & 0xffffffu) << " is not a grey";
        levels.insert(qRed(c));
    }
    EXPECT_LE(levels.size(), 6u) << file << ": too many grey levels";
    // A blank or washed-out picture would pass the checks above.
    EXPECT_EQ(*levels.begin(), 0) << file << ": no black ink";

    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        const QRgb c = image.pixel(corner);
        EXPECT_TRUE(qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255)
            << file << ": corner " << corner.x() << "," << corner.y() << " is #" << std::hex
            << (c & 0xffffffu) << ", not white";
    }
}

void CheckIcon(const std::string& file, const QImage& image) {
    ASSERT_EQ(image.width(), 32) << file;
    ASSERT_EQ(image.height(), 32) << file;
    EXPECT_LE(Colours(image).size(), 16u) << file << ": too many colours";
}

TEST(Assets, EachFileHasTheSizeAndColoursTheWindowExpects) {
    for (const Asset& asset : Assets) {
        const QImage image = Load(asset.file);
        if (image.isNull()) {
            ADD_FAILURE() << asset.file << ": missing or unreadable";
            continue;
        }
        if (asset.kind == Kind::Scheme) {
            CheckScheme(asset.file, image);
        } else {
            CheckIcon(asset.file, image);
        }
    }
}

// The window shows one picture per scheme number; two equal pictures mean
// one scheme shows another's supports.
TEST(Assets, NoTwoSchemePicturesAreTheSame) {
    std::vector<std::pair<std::string, QImage>> seen;
    for (const Asset& asset : Assets) {
        if (asset.kind != Kind::Scheme) {
            continue;
        }
        const QImage image = Load(asset.file).convertToFormat(QImage::Format_RGB32);
        if (image.isNull()) {
            ADD_FAILURE() << asset.file << ": missing or unreadable";
            continue;
        }
        for (const auto& [file, earlier] : seen) {
            EXPECT_NE(image, earlier) << asset.file << " equals " << file;
        }
        seen.emplace_back(asset.file, image);
    }
}

// The window reads each picture it shows at ratio 1 from its plain-pixel twin (PGM for a
// scheme, PPM for the icon): a twin that lags behind a redrawn PNG, or was written with
// other pixels, would show a picture the PNG does not have.
TEST(Assets, EachPlainPixelTwinHoldsThePngsPixels) {
    for (const Asset& asset : Assets) {
        const QString png = QString::fromStdString(asset.file);
        const QString twin =
            png.chopped(3) + QLatin1String(asset.kind == Kind::Scheme ? "pgm" : "ppm");
        const QImage expected = Load(asset.file).convertToFormat(QImage::Format_RGB32);
        const QImage twinImage(QStringLiteral(ASSETS_DIR "/") + twin);
        ASSERT_FALSE(twinImage.isNull()) << twin.toStdString() << ": missing or unreadable";
        EXPECT_EQ(twinImage.convertToFormat(QImage::Format_RGB32), expected)
            << twin.toStdString() << ": redraw with cmake --build build --target assets";
    }
}

// The icon theme's sizes, as the build installs them: the window's own icon at 32, the
// same design drawn for its size at each other.
constexpr int kIconSides[] = {KRAVELON_ICON_SIDES};

TEST(Assets, ThemeIconsAreTheDesignDrawnAtTheirSizes) {
    for (int side : kIconSides) {
        const QString file = side == pictures::kIconSide ? QStringLiteral("icon.png")
                                                         : QStringLiteral("icon-%1.png").arg(side);
        const QImage image = Load(file.toUtf8().constData());
        ASSERT_FALSE(image.isNull()) << file.toStdString() << ": missing or unreadable";
        EXPECT_EQ(image.size(), QSize(side, side)) << file.toStdString();
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
                  pictures::DrawIcon(side).convertToFormat(QImage::Format_ARGB32))
            << file.toStdString() << ": redraw with cmake --build build --target assets";
    }
}

// The SVG, as an icon theme draws it, looks like the drawn 256-pixel icon: the same
// colours in the same places, edges aside.
TEST(Assets, ScalableIconShowsTheSameDesign) {
    QSvgRenderer svg(QStringLiteral(ASSETS_DIR "/icon.svg"));
    ASSERT_TRUE(svg.isValid());
    QImage rendered(256, 256, QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    QPainter p(&rendered);
    svg.render(&p);
    p.end();
    const QImage drawn = Load("icon-256.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawn.size(), rendered.size());
    int unlike = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb a = rendered.pixel(x, y), b = drawn.pixel(x, y);
            unlike += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b)) >
                      64;
        }
    }
    EXPECT_LT(unlike, 256 * 256 / 100) << unlike << " pixels differ";
}

} // namespace
