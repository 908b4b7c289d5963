// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/picture_drawing.h"

#include "core/buckling.h"
#include "window_facts/texts.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

// Everything is drawn without antialiasing and snapped to a few fixed greys, which keeps
// the pictures crisp at their small size and the same from run to run. The layout is given
// in the pixels of the 65 x 300 design; at other ratios lines and shapes are scaled, while
// hatching, arrowheads and letters are set in the screen's own pixels, placed where a line
// of the design lands, so that nothing is a blown-up pixel of the small picture.

namespace pictures {
namespace {

// ---- Scheme pictures: colours, layout -------------------------------------------------

constexpr int PicWidth = kSchemeSize.width();

// The grey levels a scheme picture may contain; the finished picture is snapped
// to these, so nothing else can slip in.
constexpr int LevelWhite = 255;
constexpr int LevelInk = 0;
constexpr int LevelHatch = 72; // hatching stays behind the support outlines
constexpr int LevelGuide = 96; // dimension lines: readable, but not the rod
constexpr std::array<int, 4> Levels = {LevelInk, LevelGuide, LevelHatch, LevelWhite};

QColor Grey(int level) {
    return QColor(level, level, level);
}

// Rod geometry shared by all ten faces, so that flipping through the schemes
// in the window keeps the rod still and only the supports change; design pixels.
constexpr int AxisX = 26;
constexpr int RodTop = 44;
constexpr int RodFoot = 254;
constexpr int RodMid = (RodTop + RodFoot) / 2;
constexpr int StripHalf = 7; // distributed load: half width of the strip
constexpr int ArrowTopY = 5; // force arrow: start of the shaft
constexpr int LinkLength = 18;
constexpr int GroundHalf = 12;
constexpr int HatchDepth = 6;
constexpr int LeftDimX = 12;
constexpr int RightDimX = PicWidth - 8;
constexpr int ForceLabelBaseline = ArrowTopY + 15;
constexpr int CoefficientBaseline = 293;

// ---- Scheme pictures: the layout of each face ------------------------------------------

// The load and the supports come from the scheme table; each face adds what only the
// picture shows: the buckled shape and the dimensions.
enum class Shape { None, HalfWave, QuarterWave, FullCosine, PinnedFixed, FullSine };
enum class DimSide { None, Left, Right };

struct DimPart {
    const char* label;
    double share; // part of the rod length, measured downwards from the top
};

// Chains of length dimensions, top to foot.
constexpr DimPart WholeLength[] = {{"l", 1.0}};
constexpr DimPart Quarters[] = {{"l/4", 0.25}, {"l/2", 0.5}, {"l/4", 0.25}};
constexpr DimPart Thirds[] = {{"2l/3", 2.0 / 3.0}, {"l/3", 1.0 / 3.0}};
constexpr DimPart Halves[] = {{"l/2", 0.5}, {"l/2", 0.5}};

struct Face {
    Shape shape = Shape::None; // buckled shape, dashed; none for distributed loads
    int bulge = 0;             // largest sideways excursion of the shape, px (+ right)
    DimSide dimSide = DimSide::None;
    std::span<const DimPart> dims = {}; // the chain of length dimensions
};

constexpr auto Faces = std::to_array<Face>({
    {Shape::HalfWave, 10, DimSide::Left, WholeLength},
    {},
    {Shape::QuarterWave, 14},
    {},
    {Shape::FullCosine, -10, DimSide::Right, Quarters},
    {},
    {Shape::PinnedFixed, -10, DimSide::Right, Thirds},
    {},
    {},
    {Shape::FullSine, -7, DimSide::Right, Halves},
});
// An empty row is a face in its own right (a distributed load shows no shape): every
// scheme is written out, so that a scheme added to the core asks for its face here.
static_assert(Faces.size() == kSchemeCount);

// ---- Buckled shapes -------------------------------------------------------------------

// Smallest positive root of tan x = x: k*l of a rod fixed at one end and
// pinned at the other.
constexpr double PinnedFixedRoot = 4.493409457909064;

double PinnedFixedRaw(double fromFoot) {
    const double k = PinnedFixedRoot;
    const double kx = k * fromFoot;
    return std::sin(kx) - kx + k * (1.0 - std::cos(kx));
}

// Sideways deflection of the buckled rod, scaled so that its largest absolute
// value is 1; t runs from 0 at the top to 1 at the foot.
double Deflection(Shape shape, double t) {
    constexpr double pi = std::numbers::pi;
    switch (shape) {
    case Shape::None:
        return 0;
    case Shape::HalfWave:
        return std::sin(pi * t);
    case Shape::QuarterWave: // fixed foot: no slope there; the free top moves furthest
        return 1.0 - std::cos(pi / 2.0 * (1.0 - t));
    case Shape::FullCosine: // both ends fixed; turning points at l/4 from each end
        return (1.0 - std::cos(2.0 * pi * t)) / 2.0;
    case Shape::PinnedFixed: {
        // The exact mode, peaking about 0.6 l above the foot; scaled by its
        // sampled peak so that the bulge is what the table says.
        static const double peak = [] {
            double best = 0;
            for (int i = 0; i <= 1000; ++i) {
                best = std::max(best, PinnedFixedRaw(i / 1000.0));
            }
            return best;
        }();
        return PinnedFixedRaw(1.0 - t) / peak;
    }
    case Shape::FullSine:
        return std::sin(2.0 * pi * t);
    }
    return 0;
}

// ---- The canvas -----------------------------------------------------------------------

// A painter on a picture of `ratio` device pixels to a design pixel. Its world transform
// takes design pixels to device pixels so that a one-pixel line of the design covers
// whole device pixels, `stroke` of them; parts built pixel by pixel are set in device
// pixels at the places that transform gives.
class Canvas {
public:
    Canvas(QPaintDevice& device, double ratio)
        : p(&device), ratio(ratio), stroke(std::max(1, int(std::lround(ratio)))) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.translate((ratio - 1) / 2, (ratio - 1) / 2);
        p.scale(ratio, ratio);
    }

    // First device pixel, across the line, of a line drawn at design coordinate v.
    int Px(int v) const { return int(std::floor(v * ratio + (ratio - stroke) / 2.0)); }
    // A design length in device pixels.
    int Length(double v) const { return int(std::lround(v * ratio)); }
    // A design point in device pixels, for the origin of a text.
    QPoint Device(QPoint v) const {
        const double shift = (ratio - 1) / 2;
        return QPoint(int(std::lround(v.x() * ratio + shift)),
                      int(std::lround(v.y() * ratio + shift)));
    }
    // Pen width, in design pixels, of a one-pixel line.
    double LineWidth() const { return stroke / ratio; }

    // Runs `draw` with the painter working in device pixels.
    template <typename Draw> void InDevicePixels(Draw draw) {
        p.save();
        p.resetTransform();
        draw();
        p.restore();
    }

    QPainter p;
    const double ratio;
    const int stroke;
};

// ---- Drawing helpers ------------------------------------------------------------------

QFont MakeFont(const QString& family, int pixelSize, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    // Grey edge pixels from smoothing would break the fixed palette; a glyph borrowed from
    // another font would make the picture depend on what else is installed.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Quantities (F, q, l) in serif italic as in the textbooks; at this size the
// serifs are also what tells an l from a bare stroke or a slash.
QFont SymbolFont(int pixelSize) {
    return MakeFont(QStringLiteral("DejaVu Serif"), pixelSize, true);
}

// Subscripts and the coefficient line.
QFont PlainFont(int pixelSize) {
    return MakeFont(QStringLiteral("DejaVu Sans"), pixelSize, false);
}

void SetInk(Canvas& c, int level) {
    c.p.setPen(QPen(Grey(level), c.LineWidth(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    c.p.setBrush(Grey(level));
}

// Diagonal strokes "/" filling `area`. Set pixel by pixel: a drawn thin line that
// is not exactly 45 degrees breaks up into a dotted pattern at this size.
void DrawHatch(Canvas& c, const QRect& area) {
    const int pitch = c.Length(4);
    const int left = c.Px(area.left()), right = c.Px(area.right()) + c.stroke;
    const int top = c.Px(area.top()), bottom = c.Px(area.bottom()) + c.stroke;
    c.p.setPen(Grey(LevelHatch));
    c.InDevicePixels([&] {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if ((x + y) % pitch < c.stroke) {
                    c.p.drawPoint(x, y);
                }
            }
        }
    });
}

// A filled arrowhead on a vertical line in the current pen's colour, built row by row
// from its tip (`down` tells where it points): a polygon fill at this size comes out
// lopsided. The rows reach `halfWidth` to the left of the line and one pixel less to
// the right, and the tip is a single pixel, as the pictures have always had them.
void DrawArrowHead(Canvas& c, QPoint tip, bool down, int length, int halfWidth) {
    const int rows = c.Length(length);
    const double widest = halfWidth * c.ratio;
    const int tipRow = down ? c.Px(tip.y()) + c.stroke - 1 : c.Px(tip.y());
    const int step = down ? -1 : 1;
    const int axis = c.Px(tip.x());
    const QColor ink = c.p.pen().color();
    c.InDevicePixels([&] {
        for (int row = 0; row < rows; ++row) {
            const int half = int(std::floor(row * widest / (rows - 1) + 0.5));
            c.p.fillRect(axis - half, tipRow + step * row, std::max(1, 2 * half), 1, ink);
        }
    });
}

// A small hinge: white circle with an ink rim, covering whatever it sits on.
void DrawHinge(Canvas& c, QPoint centre) {
    c.p.setPen(QPen(Grey(LevelInk), c.LineWidth()));
    c.p.setBrush(Grey(LevelWhite));
    c.p.drawEllipse(QRect(centre.x() - 2, centre.y() - 2, 4, 4));
}

// Ground line across the rod's foot with hatching underneath.
void DrawFixedFoot(Canvas& c, int x, int y) {
    SetInk(c, LevelInk);
    c.p.drawLine(x - GroundHalf, y, x + GroundHalf, y);
    DrawHatch(c, QRect(x - GroundHalf, y + 1, 2 * GroundHalf + 1, HatchDepth));
}

// A triangle standing on a hatched ground line, hinged to the rod at its apex.
void DrawPinnedFoot(Canvas& c, int x, int y) {
    constexpr int height = 12;
    constexpr int halfBase = 7;
    SetInk(c, LevelInk);
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPolygon(QPolygon(
        {QPoint(x, y), QPoint(x - halfBase, y + height), QPoint(x + halfBase, y + height)}));
    DrawFixedFoot(c, x, y + height);
    DrawHinge(c, QPoint(x, y));
}

// Ground line across the rod's top, hatched above on both sides of the rod so
// that the rod (or the force arrow) visibly passes between the two jaws.
void DrawClampedTop(Canvas& c, int x, int y, int gapHalf) {
    constexpr int jaw = 9;
    SetInk(c, LevelInk);
    c.p.drawLine(x - gapHalf - jaw, y, x + gapHalf + jaw, y);
    DrawHatch(c, QRect(x - gapHalf - jaw, y - HatchDepth, jaw, HatchDepth));
    DrawHatch(c, QRect(x + gapHalf + 1, y - HatchDepth, jaw, HatchDepth));
}

// A short horizontal link from the rod at `from` to a hatched wall on the right.
void DrawSideLink(Canvas& c, QPoint from) {
    const int wallX = from.x() + LinkLength;
    SetInk(c, LevelInk);
    c.p.drawLine(from, QPoint(wallX, from.y()));
    c.p.drawLine(wallX, from.y() - 6, wallX, from.y() + 6);
    DrawHatch(c, QRect(wallX + 1, from.y() - 6, 4, 13));
    DrawHinge(c, from);
    DrawHinge(c, QPoint(wallX - 2, from.y()));
}

// Text in ink with its baseline starting at the design point `at`, set in device pixels.
void DrawText(Canvas& c, QPoint at, const QFont& font, const QString& text) {
    c.p.setPen(Grey(LevelInk));
    c.InDevicePixels([&] {
        c.p.setFont(font);
        c.p.drawText(c.Device(at), text);
    });
}

// "F" with a smaller "cr" below and to the right; `at` is F's baseline start.
void DrawForceLabel(Canvas& c, QPoint at) {
    const QFont big = SymbolFont(c.Length(12));
    const QFont small = PlainFont(c.Length(9));
    c.p.setPen(Grey(LevelInk));
    const int advance = QFontMetrics(big).horizontalAdvance(QStringLiteral("F"));
    c.InDevicePixels([&] {
        const QPoint origin = c.Device(at);
        c.p.setFont(big);
        c.p.drawText(origin, QStringLiteral("F"));
        c.p.setFont(small);
        c.p.drawText(origin + QPoint(advance, c.Length(3)), QStringLiteral("cr"));
    });
}

// The downward force arrow ending on the rod's top at (x, y).
void DrawForceArrow(Canvas& c, int x, int y) {
    SetInk(c, LevelInk);
    c.p.drawLine(x, ArrowTopY, x, y - 1);
    DrawArrowHead(c, QPoint(x, y), true, 7, 3);
    DrawForceLabel(c, QPoint(x + 4, ForceLabelBaseline));
}

// The rod under a distributed load: a strip with a double outline, filled
// top to bottom with small downward arrows, and the letter q on a leader.
void DrawStrip(Canvas& c, int x, int top, int foot) {
    SetInk(c, LevelInk);
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRect(QRect(QPoint(x - StripHalf, top), QPoint(x + StripHalf, foot)));
    c.p.drawRect(QRect(QPoint(x - StripHalf + 2, top + 2), QPoint(x + StripHalf - 2, foot - 2)));

    SetInk(c, LevelInk);
    constexpr int pitch = 12;
    constexpr int shaft = 5;
    constexpr int head = 5;
    const int first = top + 4;
    const int last = foot - 4 - shaft - head;
    const int count = (last - first) / pitch + 1;
    // Centre the column of arrows so both ends of the strip look the same.
    const int start = first + (last - first - (count - 1) * pitch) / 2;
    for (int i = 0; i < count; ++i) {
        const int y = start + i * pitch;
        c.p.drawLine(x, y, x, y + shaft);
        DrawArrowHead(c, QPoint(x, y + shaft + head), true, head, 3);
    }

    const int shelfY = RodMid - 10;
    const QPoint knee(x + StripHalf + 9, shelfY);
    c.p.drawLine(QPoint(x + StripHalf + 1, RodMid), knee);
    c.p.drawLine(knee, knee + QPoint(10, 0));
    DrawText(c, knee + QPoint(2, -5), SymbolFont(c.Length(12)), QStringLiteral("q"));
}

// The buckled rod as a dashed line, sampled every device pixel of height.
void DrawDashedShape(Canvas& c, Shape shape, int bulge) {
    const int rows = c.Length(RodFoot - RodTop);
    QPainterPath path;
    for (int row = 0; row <= rows; ++row) {
        const double y = RodTop + double(RodFoot - RodTop) * row / rows;
        const double t = (y - RodTop) / (RodFoot - RodTop);
        const QPointF point(AxisX + std::round(bulge * Deflection(shape, t) * c.ratio) / c.ratio,
                            y);
        if (row == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    QPen pen(Grey(LevelInk), c.LineWidth(), Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Dashes of 4 and gaps of 3 design pixels; the pattern counts in pen widths.
    const double unit = c.ratio / c.stroke;
    pen.setDashPattern({4 * unit, 3 * unit});
    c.p.setPen(pen);
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(path);
}

// A vertical chain of dimensions at `x`, from the rod's top to its foot, with
// arrowheads at every mark and each label just left of its part.
void DrawDimension(Canvas& c, int x, std::span<const DimPart> parts) {
    const QFont font = SymbolFont(c.Length(12));
    const QFontMetrics metrics(font);
    double share = 0;
    for (const DimPart& part : parts) {
        const int y0 = RodTop + int(std::lround(share * (RodFoot - RodTop)));
        share += part.share;
        const int y1 = RodTop + int(std::lround(share * (RodFoot - RodTop)));
        SetInk(c, LevelGuide);
        c.p.drawLine(x - 3, y0, x + 3, y0);
        c.p.drawLine(x - 3, y1, x + 3, y1);
        c.p.drawLine(x, y0 + 1, x, y1 - 1);
        DrawArrowHead(c, QPoint(x, y0 + 1), false, 5, 2);
        DrawArrowHead(c, QPoint(x, y1 - 1), true, 5, 2);

        const QString label = QString::fromUtf8(part.label);
        const int width = metrics.horizontalAdvance(label);
        const QPoint right = c.Device(QPoint(x - 4, (y0 + y1) / 2));
        c.p.setPen(Grey(LevelInk));
        c.InDevicePixels([&] {
            c.p.setFont(font);
            c.p.drawText(QPoint(right.x() - width, right.y() + metrics.capHeight() / 2), label);
        });
    }
}

// The coefficient line centred at the foot of the picture.
void DrawCoefficient(Canvas& c, int deviceWidth, int scheme) {
    const QString text = CoefficientLine(scheme);
    const QFont font = PlainFont(c.Length(11));
    const int width = QFontMetrics(font).horizontalAdvance(text);
    const int baseline = c.Device(QPoint(0, CoefficientBaseline)).y();
    c.p.setPen(Grey(LevelInk));
    c.InDevicePixels([&] {
        c.p.setFont(font);
        c.p.drawText(QPoint((deviceWidth - width) / 2, baseline), text);
    });
}

// Nearest allowed grey of each pixel, into an 8-bit grey image.
QImage SnapToLevels(const QImage& drawn) {
    QImage grey(drawn.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < drawn.height(); ++y) {
        uchar* row = grey.scanLine(y);
        for (int x = 0; x < drawn.width(); ++x) {
            const int value = qGray(drawn.pixel(x, y));
            int best = Levels[0];
            for (int level : Levels) {
                if (std::abs(level - value) < std::abs(best - value)) {
                    best = level;
                }
            }
            row[x] = uchar(best);
        }
    }
    return grey;
}

// The top of the rod as its support holds it. A guided top is clamped like a fixed one:
// the jaws hold it square and in line, and the rod or the force passes between them.
void DrawTop(Canvas& c, buckling::Support support, bool force) {
    const int edge = force ? 0 : StripHalf;
    switch (support) {
    case buckling::Support::Free:
        break;
    case buckling::Support::Pinned:
        DrawSideLink(c, QPoint(AxisX + edge, RodTop));
        break;
    case buckling::Support::Fixed:
    case buckling::Support::Guided:
        DrawClampedTop(c, AxisX, RodTop, force ? 3 : StripHalf);
        break;
    }
}

// The foot of the rod as its support holds it; a foot sliding along the axis would stand
// on the ground all the same.
void DrawFoot(Canvas& c, buckling::Support support) {
    switch (support) {
    case buckling::Support::Free:
        break;
    case buckling::Support::Pinned:
        DrawPinnedFoot(c, AxisX, RodFoot);
        break;
    case buckling::Support::Fixed:
    case buckling::Support::Guided:
        DrawFixedFoot(c, AxisX, RodFoot);
        break;
    }
}

// ---- Window icon ----------------------------------------------------------------------

// The classic 16-colour palette; the 32-pixel icon uses three of its entries and is
// kept with all sixteen as its colour table.
const QList<QRgb> IconPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
constexpr QRgb IconGround = qRgb(0, 255, 255); // cyan
constexpr QRgb IconRod = qRgb(0, 0, 128);      // dark blue
constexpr QRgb IconMark = qRgb(128, 0, 0);     // dark red

QImage ToIconPalette(const QImage& image) {
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(IconPalette);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            int best = 0;
            int bestDistance = 1 << 30;
            for (int i = 0; i < IconPalette.size(); ++i) {
                const int dr = qRed(c) - qRed(IconPalette[i]);
                const int dg = qGreen(c) - qGreen(IconPalette[i]);
                const int db = qBlue(c) - qBlue(IconPalette[i]);
                const int distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance) {
                    best = i;
                    bestDistance = distance;
                }
            }
            indexed.setPixel(x, y, uint(best));
        }
    }
    return indexed;
}

} // namespace

QSize SchemeDeviceSize(double ratio) {
    return kSchemeSize * ratio;
}

QString CoefficientLine(int scheme) {
    return QString::fromStdString(texts::CoefficientLine(scheme));
}

void PaintScheme(QPaintDevice& device, int scheme, double ratio) {
    const Face& face = Faces.at(std::size_t(scheme));
    const bool force = buckling::SchemeLoadKind(scheme) == buckling::LoadKind::Force;
    const buckling::Supports supports = buckling::SchemeSupports(scheme);
    Canvas c(device, ratio);

    if (face.shape != Shape::None) {
        DrawDashedShape(c, face.shape, face.bulge);
    }
    if (force) {
        SetInk(c, LevelInk);
        c.p.drawLine(AxisX, RodTop, AxisX, RodFoot);
        DrawForceArrow(c, AxisX, RodTop);
    } else {
        // Over a pinned foot the strip stops short, so that the hinge stays a
        // clear circle instead of merging with the strip's outline.
        DrawStrip(c, AxisX, RodTop,
                  supports.foot == buckling::Support::Pinned ? RodFoot - 3 : RodFoot);
    }

    DrawTop(c, supports.top, force);
    if (supports.heldAtMidHeight) {
        DrawSideLink(c, QPoint(AxisX + (force ? 0 : StripHalf), RodMid));
    }
    DrawFoot(c, supports.foot);

    if (face.dimSide == DimSide::Left) {
        DrawDimension(c, LeftDimX, face.dims);
    } else if (face.dimSide == DimSide::Right) {
        DrawDimension(c, RightDimX, face.dims);
    }
    DrawCoefficient(c, device.width(), scheme);
}

QImage DrawScheme(int scheme, double ratio) {
    QImage image(SchemeDeviceSize(ratio), QImage::Format_RGB32);
    image.fill(Grey(LevelWhite));
    PaintScheme(image, scheme, ratio);
    QImage snapped = SnapToLevels(image);
    snapped.setDevicePixelRatio(ratio);
    return snapped;
}

void PaintIcon(QPainter& p, bool smooth) {
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.fillRect(QRect(0, 0, kIconSide, kIconSide), QColor(IconGround));

    // The rod, bowed to the left like a buckled column.
    QPainterPath rod;
    rod.moveTo(17, 2);
    rod.quadTo(1, 16, 17, 30);
    p.setPen(QPen(QColor(IconRod), 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rod);

    // The arrow pushing at the bulge.
    p.drawLine(28, 16, 15, 16);
    p.setPen(QPen(QColor(IconRod), 1));
    p.setBrush(QColor(IconRod));
    p.drawPolygon(QPolygon({QPoint(11, 16), QPoint(16, 11), QPoint(16, 21)}));

    // The supports, hinted by a stroke across each corner.
    p.setPen(QPen(QColor(IconMark), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(1, 6, 6, 1);
    p.drawLine(25, 1, 30, 6);
    p.drawLine(1, 25, 6, 30);
    p.drawLine(25, 30, 30, 25);
}

QImage DrawIcon(int side) {
    // At its own size the icon keeps to the palette, every pixel a clean colour.
    const bool own = side == kIconSide;
    QImage image(side, side, own ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.scale(double(side) / kIconSide, double(side) / kIconSide);
    PaintIcon(p, !own);
    p.end();
    return own ? ToIconPalette(image) : image;
}

QImage DrawMaskableIcon(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(IconGround));
    // The design's square is the one inscribed in the kept circle, its corners on it.
    const double inner = std::floor(side * 0.8 / std::numbers::sqrt2);
    QPainter p(&image);
    p.translate((side - inner) / 2, (side - inner) / 2);
    p.scale(inner / kIconSide, inner / kIconSide);
    PaintIcon(p, true);
    p.end();
    return image;
}

} // namespace pictures
