// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Draws the ten support-scheme pictures and the window icon that the calculator
// shows, into the folder named on the command line:
//
//     draw_assets <folder>   ->   scheme0.png .. scheme9.png, icon.png
//
// The pictures are committed to assets/; this program is the only way they are
// made, so a changed picture is a changed line here, never a hand-edited file.
// Everything is drawn without antialiasing and snapped to a few fixed colours,
// which keeps the files small, crisp at their tiny size and byte-identical
// from run to run.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QList>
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
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <span>

namespace {

// ---- Scheme pictures: size, colours, layout ----------------------------------

constexpr int PicWidth = 65;
constexpr int PicHeight = 300;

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
// in the window keeps the rod still and only the supports change.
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

// ---- Scheme pictures: what each face shows ------------------------------------

enum class Load { Force, Distributed };
enum class Top { Free, Link, Clamped };
enum class Foot { Pinned, Fixed };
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
    Load load;
    Top top;
    Foot foot;
    const char* mu;            // coefficient as printed, decimal comma
    Shape shape = Shape::None; // buckled shape, dashed; none for distributed loads
    int bulge = 0;             // largest sideways excursion of the shape, px (+ right)
    DimSide dimSide = DimSide::None;
    std::span<const DimPart> dims = {}; // the chain of length dimensions
    bool midLink = false;               // a second sideways link halfway down the rod
};

constexpr std::array<Face, 10> Faces = {{
    {Load::Force, Top::Link, Foot::Pinned, "1", Shape::HalfWave, 10, DimSide::Left, WholeLength},
    {Load::Distributed, Top::Link, Foot::Pinned, "0,725"},
    {Load::Force, Top::Free, Foot::Fixed, "2", Shape::QuarterWave, 14},
    {Load::Distributed, Top::Free, Foot::Fixed, "1,12"},
    {Load::Force, Top::Clamped, Foot::Fixed, "0,5", Shape::FullCosine, -10, DimSide::Right,
     Quarters},
    {Load::Distributed, Top::Clamped, Foot::Fixed, "0,365"},
    {Load::Force, Top::Link, Foot::Fixed, "0,7", Shape::PinnedFixed, -10, DimSide::Right, Thirds},
    {Load::Distributed, Top::Link, Foot::Fixed, "0,433"},
    {Load::Distributed, Top::Clamped, Foot::Pinned, "0,576"},
    {Load::Force, Top::Link, Foot::Pinned, "0,5", Shape::FullSine, -7, DimSide::Right, Halves,
     true},
}};

// ---- Buckled shapes -------------------------------------------------------------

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

// ---- Drawing helpers ------------------------------------------------------------

QFont MakeFont(const QString& family, int pixelSize, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    // Grey edge pixels from smoothing would break the fixed palette.
    font.setStyleStrategy(QFont::NoAntialias);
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

void SetInk(QPainter& p, int level) {
    p.setPen(QPen(Grey(level), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Grey(level));
}

// Diagonal strokes "/" filling `area`. Set pixel by pixel: a drawn 1 px line
// that is not exactly 45 degrees breaks up into a dotted pattern at this size.
void DrawHatch(QPainter& p, const QRect& area) {
    constexpr int pitch = 4;
    p.setPen(Grey(LevelHatch));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((x + y) % pitch == 0) {
                p.drawPoint(x, y);
            }
        }
    }
}

// A filled arrowhead on a vertical line, built row by row from its tip (`down`
// tells where it points): a polygon fill at this size comes out lopsided.
void DrawArrowHead(QPainter& p, QPoint tip, bool down, int length, int halfWidth) {
    const int step = down ? -1 : 1;
    for (int row = 0; row < length; ++row) {
        const int half = (row * halfWidth + (length - 1) / 2) / (length - 1);
        const int y = tip.y() + step * row;
        p.drawLine(tip.x() - half, y, tip.x() + half, y);
    }
}

// A small hinge: white circle with an ink rim, covering whatever it sits on.
void DrawHinge(QPainter& p, QPoint centre) {
    p.setPen(QPen(Grey(LevelInk), 1));
    p.setBrush(Grey(LevelWhite));
    p.drawEllipse(QRect(centre.x() - 2, centre.y() - 2, 4, 4));
}

// Ground line across the rod's foot with hatching underneath.
void DrawFixedFoot(QPainter& p, int x, int y) {
    SetInk(p, LevelInk);
    p.drawLine(x - GroundHalf, y, x + GroundHalf, y);
    DrawHatch(p, QRect(x - GroundHalf, y + 1, 2 * GroundHalf + 1, HatchDepth));
}

// A triangle standing on a hatched ground line, hinged to the rod at its apex.
void DrawPinnedFoot(QPainter& p, int x, int y) {
    constexpr int height = 12;
    constexpr int halfBase = 7;
    SetInk(p, LevelInk);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygon(
        {QPoint(x, y), QPoint(x - halfBase, y + height), QPoint(x + halfBase, y + height)}));
    DrawFixedFoot(p, x, y + height);
    DrawHinge(p, QPoint(x, y));
}

// Ground line across the rod's top, hatched above on both sides of the rod so
// that the rod (or the force arrow) visibly passes between the two jaws.
void DrawClampedTop(QPainter& p, int x, int y, int gapHalf) {
    constexpr int jaw = 9;
    SetInk(p, LevelInk);
    p.drawLine(x - gapHalf - jaw, y, x + gapHalf + jaw, y);
    DrawHatch(p, QRect(x - gapHalf - jaw, y - HatchDepth, jaw, HatchDepth));
    DrawHatch(p, QRect(x + gapHalf + 1, y - HatchDepth, jaw, HatchDepth));
}

// A short horizontal link from the rod at `from` to a hatched wall on the right.
void DrawSideLink(QPainter& p, QPoint from) {
    const int wallX = from.x() + LinkLength;
    SetInk(p, LevelInk);
    p.drawLine(from, QPoint(wallX, from.y()));
    p.drawLine(wallX, from.y() - 6, wallX, from.y() + 6);
    DrawHatch(p, QRect(wallX + 1, from.y() - 6, 4, 13));
    DrawHinge(p, from);
    DrawHinge(p, QPoint(wallX - 2, from.y()));
}

// "F" with a smaller "cr" below and to the right; `at` is F's baseline start.
void DrawForceLabel(QPainter& p, QPoint at) {
    const QFont big = SymbolFont(12);
    const QFont small = PlainFont(9);
    p.setPen(Grey(LevelInk));
    p.setFont(big);
    p.drawText(at, QStringLiteral("F"));
    const int advance = QFontMetrics(big).horizontalAdvance(QStringLiteral("F"));
    p.setFont(small);
    p.drawText(at + QPoint(advance, 3), QStringLiteral("cr"));
}

// The downward force arrow ending on the rod's top at (x, y).
void DrawForceArrow(QPainter& p, int x, int y) {
    SetInk(p, LevelInk);
    p.drawLine(x, ArrowTopY, x, y - 1);
    DrawArrowHead(p, QPoint(x, y), true, 7, 3);
    DrawForceLabel(p, QPoint(x + 4, ForceLabelBaseline));
}

// The rod under a distributed load: a strip with a double outline, filled
// top to bottom with small downward arrows, and the letter q on a leader.
void DrawStrip(QPainter& p, int x, int top, int foot) {
    SetInk(p, LevelInk);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(x - StripHalf, top), QPoint(x + StripHalf, foot)));
    p.drawRect(QRect(QPoint(x - StripHalf + 2, top + 2), QPoint(x + StripHalf - 2, foot - 2)));

    SetInk(p, LevelInk);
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
        p.drawLine(x, y, x, y + shaft);
        DrawArrowHead(p, QPoint(x, y + shaft + head), true, head, 3);
    }

    const int shelfY = RodMid - 10;
    const QPoint knee(x + StripHalf + 9, shelfY);
    p.drawLine(QPoint(x + StripHalf + 1, RodMid), knee);
    p.drawLine(knee, knee + QPoint(10, 0));
    p.setFont(SymbolFont(12));
    p.drawText(knee + QPoint(2, -5), QStringLiteral("q"));
}

// The buckled rod as a dashed line, sampled every pixel of height.
void DrawDashedShape(QPainter& p, Shape shape, int bulge) {
    QPainterPath path;
    for (int y = RodTop; y <= RodFoot; ++y) {
        const double t = double(y - RodTop) / (RodFoot - RodTop);
        const QPointF point(AxisX + std::round(bulge * Deflection(shape, t)), y);
        if (y == RodTop) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    QPen pen(Grey(LevelInk), 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({4, 3});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A vertical chain of dimensions at `x`, from the rod's top to its foot, with
// arrowheads at every mark and each label just left of its part.
void DrawDimension(QPainter& p, int x, std::span<const DimPart> parts) {
    const QFont font = SymbolFont(12);
    const QFontMetrics metrics(font);
    p.setFont(font);
    double share = 0;
    for (const DimPart& part : parts) {
        const int y0 = RodTop + int(std::lround(share * (RodFoot - RodTop)));
        share += part.share;
        const int y1 = RodTop + int(std::lround(share * (RodFoot - RodTop)));
        SetInk(p, LevelGuide);
        p.drawLine(x - 3, y0, x + 3, y0);
        p.drawLine(x - 3, y1, x + 3, y1);
        p.drawLine(x, y0 + 1, x, y1 - 1);
        DrawArrowHead(p, QPoint(x, y0 + 1), false, 5, 2);
        DrawArrowHead(p, QPoint(x, y1 - 1), true, 5, 2);

        const QString label = QString::fromUtf8(part.label);
        const int width = metrics.horizontalAdvance(label);
        const int baseline = (y0 + y1) / 2 + metrics.capHeight() / 2;
        p.setPen(Grey(LevelInk));
        p.drawText(QPoint(x - 4 - width, baseline), label);
    }
}

// "μ = value" centred at the foot of the picture. Exits when it does not fit,
// so a too long value is noticed here and not as a clipped picture later.
void DrawCoefficient(QPainter& p, const char* value) {
    const QString text = QStringLiteral("\u03bc = ") + QString::fromUtf8(value);
    const QFont font = PlainFont(11);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > PicWidth - 2) {
        std::fprintf(stderr, "draw_assets: \"%s\" is %d px wide, the picture %d px\n",
                     text.toUtf8().constData(), width, PicWidth);
        std::exit(EXIT_FAILURE);
    }
    p.setFont(font);
    p.setPen(Grey(LevelInk));
    p.drawText(QPoint((PicWidth - width) / 2, CoefficientBaseline), text);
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

QImage DrawScheme(const Face& face) {
    QImage image(PicWidth, PicHeight, QImage::Format_RGB32);
    image.fill(Grey(LevelWhite));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);

    const bool force = face.load == Load::Force;
    if (face.shape != Shape::None) {
        DrawDashedShape(p, face.shape, face.bulge);
    }
    if (force) {
        SetInk(p, LevelInk);
        p.drawLine(AxisX, RodTop, AxisX, RodFoot);
        DrawForceArrow(p, AxisX, RodTop);
    } else {
        // Over a pinned foot the strip stops short, so that the hinge stays a
        // clear circle instead of merging with the strip's outline.
        DrawStrip(p, AxisX, RodTop, face.foot == Foot::Pinned ? RodFoot - 3 : RodFoot);
    }

    const int edge = force ? 0 : StripHalf;
    switch (face.top) {
    case Top::Free:
        break;
    case Top::Link:
        DrawSideLink(p, QPoint(AxisX + edge, RodTop));
        break;
    case Top::Clamped:
        DrawClampedTop(p, AxisX, RodTop, force ? 3 : StripHalf);
        break;
    }
    if (face.midLink) {
        DrawSideLink(p, QPoint(AxisX + edge, RodMid));
    }
    if (face.foot == Foot::Pinned) {
        DrawPinnedFoot(p, AxisX, RodFoot);
    } else {
        DrawFixedFoot(p, AxisX, RodFoot);
    }

    if (face.dimSide == DimSide::Left) {
        DrawDimension(p, LeftDimX, face.dims);
    } else if (face.dimSide == DimSide::Right) {
        DrawDimension(p, RightDimX, face.dims);
    }
    DrawCoefficient(p, face.mu);
    p.end();
    return SnapToLevels(image);
}

// ---- Window icon ------------------------------------------------------------------

// The classic 16-colour palette; the icon uses three of its entries and is
// saved with all sixteen as its colour table.
const QList<QRgb> IconPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
constexpr QRgb IconGround = qRgb(0, 255, 255); // cyan
constexpr QRgb IconRod = qRgb(0, 0, 128);      // dark blue
constexpr QRgb IconMark = qRgb(128, 0, 0);     // dark red

QImage DrawIcon() {
    constexpr int size = 32;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(IconGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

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
    p.end();

    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(IconPalette);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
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

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "draw_assets: cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Text needs a GUI application, but never a screen; the offscreen platform
    // also keeps the output the same whether or not a display is around.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: draw_assets <output folder>\n");
        return EXIT_FAILURE;
    }
    const QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_assets: cannot create %s\n",
                     args.at(1).toLocal8Bit().constData());
        return EXIT_FAILURE;
    }

    bool ok = true;
    for (std::size_t i = 0; i < Faces.size(); ++i) {
        ok = Save(DrawScheme(Faces[i]), folder, QStringLiteral("scheme%1.png").arg(i)) && ok;
    }
    ok = Save(DrawIcon(), folder, QStringLiteral("icon.png")) && ok;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
