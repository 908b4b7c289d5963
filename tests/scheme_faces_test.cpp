// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What each scheme picture tells of its scheme, read from what the drawing paints: the
// coefficient it prints is the core's, and it draws a force arrow onto the rod exactly
// where the core loads the rod with a force.
#include "core/buckling.h"
#include "ui/picture_drawing.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cmath>
#include <iomanip>
#include <optional>
#include <vector>

namespace {

// Device pixels per logical pixel on the screens desktops offer.
constexpr double kRatios[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

// What was painted, in device pixels.
struct Painting {
    struct Text {
        QString text;
        QPointF baseline; // start of the baseline
    };
    std::vector<Text> texts;
    std::vector<QLineF> lines;
    std::vector<QRectF> fills; // rectangles filled with no outline
};

// A paint engine that keeps the texts, lines and filled rectangles it is asked to paint,
// placed by the painter's transform, and ignores the rest.
class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(Painting& painting) : QPaintEngine(AllFeatures), out(painting) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform) {
            transform = state.transform();
        }
        if (state.state() & DirtyPen) {
            outlined = state.pen().style() != Qt::NoPen;
        }
        if (state.state() & DirtyBrush) {
            filled = state.brush().style() != Qt::NoBrush;
        }
    }

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        out.texts.push_back({item.text(), transform.map(at)});
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            out.lines.push_back(transform.map(lines[i]));
        }
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count && filled && !outlined; ++i) {
            out.fills.push_back(transform.mapRect(rects[i]));
        }
    }
    void drawPoints(const QPointF*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    Painting& out;
    QTransform transform;
    bool outlined = true;
    bool filled = false;
};

// A canvas of a scheme picture's device size that records what is painted on it.
class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(double ratio) : size(pictures::SchemeDeviceSize(ratio)) {}

    // What PaintScheme paints for `scheme`.
    static Painting Record(int scheme, double ratio) {
        RecordingDevice device(ratio);
        pictures::PaintScheme(device, scheme, ratio);
        return device.painting;
    }

    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            return int(std::lround(size.width() * 25.4 / 96));
        case PdmHeightMM:
            return int(std::lround(size.height() * 25.4 / 96));
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1; // the drawing sets its pixels itself, the ratio being its argument
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    QSize size;
    Painting painting;
    mutable RecordingEngine engine{painting};
};

// The texts painted on one baseline one after the other, joined: Qt may hand a line of
// text to the engine in pieces.
std::vector<QString> Lines(const Painting& painting) {
    std::vector<QString> lines;
    std::optional<double> baseline;
    for (const auto& [text, at] : painting.texts) {
        if (baseline == at.y()) {
            lines.back() += text;
        } else {
            lines.push_back(text);
        }
        baseline = at.y();
    }
    return lines;
}

// The lines printed on the picture that begin with μ: the coefficient line, once.
std::vector<QString> CoefficientLines(const Painting& painting) {
    std::vector<QString> found;
    for (const QString& line : Lines(painting)) {
        if (line.startsWith(u'μ')) {
            found.push_back(line);
        }
    }
    return found;
}

TEST(SchemeFace, PrintsTheCoreCoefficientWithADecimalComma) {
    for (const double ratio : kRatios) {
        for (int scheme = 0; scheme < buckling::SchemeCount; ++scheme) {
            const double mu = buckling::SchemeCoefficient(scheme);
            SCOPED_TRACE(testing::Message()
                         << "scheme " << scheme << " at ratio " << ratio << ": expected mu "
                         << std::setprecision(15) << mu << " with a decimal comma");
            const std::vector<QString> printed =
                CoefficientLines(RecordingDevice::Record(scheme, ratio));
            if (printed.size() != 1) {
                ADD_FAILURE() << printed.size() << " coefficient lines printed, not one";
                continue;
            }
            const QString line = printed.front();
            EXPECT_TRUE(line.startsWith(QStringLiteral("μ = "))) << line.toStdString();
            const QString value = line.mid(4);
            EXPECT_FALSE(value.contains(u'.')) << line.toStdString();
            bool read = false;
            EXPECT_EQ(QString(value).replace(u',', u'.').toDouble(&read), mu) << line.toStdString();
            EXPECT_TRUE(read) << line.toStdString();
            // The button's description tells a screen reader the line as it is printed.
            EXPECT_EQ(pictures::CoefficientLine(scheme), line);
        }
    }
}

// Rows of a filled arrowhead pointing down, as far as they go up from its one-pixel tip
// at `tip`: each row one pixel high, centred on the tip, no narrower than the row below.
int ArrowHeadRows(const Painting& painting, QPointF tip) {
    auto row = [&](double y, double atLeast) -> const QRectF* {
        for (const QRectF& fill : painting.fills) {
            if (fill.height() == 1 && fill.top() == y && fill.width() >= atLeast &&
                std::abs(fill.center().x() - tip.x()) <= 0.5) {
                return &fill;
            }
        }
        return nullptr;
    };
    int rows = 0;
    double width = 1;
    for (const QRectF* r = row(tip.y(), 1); r != nullptr && r->width() <= width + 2;
         r = row(tip.y() - rows, width)) {
        width = r->width();
        ++rows;
    }
    return width >= 3 ? rows : 0; // a bare line's end is no arrowhead
}

// A force arrow: an arrowhead pointing down whose tip sits on the upper end of the rod
// (an upright line over half the picture's height), on a shaft that comes from above it.
bool HasForceArrow(const Painting& painting, int height, int stroke) {
    for (const QLineF& rod : painting.lines) {
        if (rod.dx() != 0 || std::abs(rod.dy()) < height / 2.0) {
            continue;
        }
        const double rodTop = std::min(rod.y1(), rod.y2());
        for (const QRectF& fill : painting.fills) {
            const QPointF tip = fill.center();
            if (fill.width() != 1 || std::abs(tip.x() - rod.x1()) > stroke ||
                std::abs(fill.top() - rodTop) > stroke) {
                continue;
            }
            const int rows = ArrowHeadRows(painting, QPointF(tip.x(), fill.top()));
            const double headTop = fill.top() - rows + 1;
            for (const QLineF& shaft : painting.lines) {
                if (rows > 0 && shaft.dx() == 0 && std::abs(shaft.x1() - rod.x1()) < 0.01 &&
                    std::min(shaft.y1(), shaft.y2()) < headTop &&
                    std::max(shaft.y1(), shaft.y2()) >= headTop) {
                    return true;
                }
            }
        }
    }
    return false;
}

TEST(SchemeFace, DrawsAForceArrowExactlyForTheForceSchemes) {
    for (const double ratio : kRatios) {
        const QSize size = pictures::SchemeDeviceSize(ratio);
        const int stroke = std::max(1, int(std::lround(ratio)));
        for (int scheme = 0; scheme < buckling::SchemeCount; ++scheme) {
            const bool force = buckling::SchemeLoadKind(scheme) == buckling::LoadKind::Force;
            EXPECT_EQ(HasForceArrow(RecordingDevice::Record(scheme, ratio), size.height(), stroke),
                      force)
                << "scheme " << scheme << " at ratio " << ratio << ": expected "
                << (force ? "a force arrow" : "no force arrow");
        }
    }
}

} // namespace
