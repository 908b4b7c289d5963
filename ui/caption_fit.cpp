// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/caption_fit.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

double Width(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

// A text shaped at full stretch, from which its width at other stretches is told to within
// its kerning, without a font engine for each: Qt sets a condensed font at its pixel size
// times the stretch across, which is what a copy of the engine scaled to that size across
// measures the glyphs' advances at; and kerning, which comes in whole 1/64 pixels, scales
// with the stretch, so it is known to within one of them for each glyph it moves.
class ShapedText {
public:
    ShapedText(const QFont& font, const QString& text, int height) : height_(height) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() != 1) {
            return; // letters from more than one face
        }
        raw_ = runs.front().rawFont();
        glyphs_ = runs.front().glyphIndexes();
        const QList<QPointF> positions = runs.front().positions();
        const QList<QPointF> advances =
            raw_.advancesForGlyphIndexes(glyphs_, QRawFont::UseDesignMetrics);
        if (!raw_.isValid() || positions.size() != glyphs_.size() ||
            advances.size() != glyphs_.size()) {
            glyphs_.clear();
            return;
        }
        for (qsizetype i = 0; i < glyphs_.size(); ++i) {
            const double next =
                i + 1 < glyphs_.size() ? positions[i + 1].x() : line.naturalTextWidth();
            kerns_.append(std::lround((next - positions[i].x() - advances[i].x()) * 64));
        }
    }

    // The least and the most that the text is wide at `stretch`; none if not known.
    std::optional<std::pair<double, double>> WidthAt(int stretch) const {
        if (glyphs_.isEmpty()) {
            return std::nullopt;
        }
        QRawFont scaled = raw_;
        scaled.setPixelSize(height_ * stretch / 100 / 64.0);
        const QList<QPointF> advances =
            scaled.advancesForGlyphIndexes(glyphs_, QRawFont::UseDesignMetrics);
        if (advances.size() != glyphs_.size()) {
            return std::nullopt;
        }
        // Harfbuzz's scale across, as Qt gives it: the pixel size times the stretch.
        const double scale = std::round(height_ * stretch / 100.0) / static_cast<double>(height_);
        double least = 0, most = 0;
        for (qsizetype i = 0; i < glyphs_.size(); ++i) {
            least += advances[i].x();
            most += advances[i].x();
            if (const long kern = kerns_[i]; kern != 0) {
                least += std::floor((kern - 0.5) * scale) / 64;
                most += std::ceil((kern + 0.5) * scale) / 64;
            }
        }
        return std::make_pair(least, most);
    }

private:
    int height_; // Qt's pixel size, in 1/64 pixel
    QRawFont raw_;
    QList<quint32> glyphs_;
    QList<long> kerns_; // after each glyph, 1/64 pixel
};

// The widest stretch, 100 down to kNarrowestStretch, at which `text` set in `font` takes no
// more than `room` pixels.
//
// Each stretch is a font engine of its own, which fontconfig is asked about and which
// costs more to make than a label does, so the stretches are told apart without one: by
// the width at full stretch scaled first, and, for a stretch this leaves in doubt, by the
// text's glyphs measured at that stretch (ShapedText). Only the stretch chosen is set, and
// measured once more, as it is the one shown. Each glyph's advance scales with the
// stretch to within the 1/64 pixel that Qt rounds it to, and each kerning step too, hence
// the doubt. Where the widths come in whole pixels, the font is hinted across, its
// advances do not scale, and every stretch is measured. A family with a condensed face
// of its own (DejaVu Sans has one) is set in it at the narrower stretches, wider there
// than its regular face scaled, so scaling never passes over a stretch that fits; the
// measurement of the one chosen catches where it is wider than told.
int WidestStretch(const QFont& font, const QString& text, double room) {
    const double full = Width(font, text);
    if (full <= room) {
        return 100;
    }
    const bool scales = full != std::floor(full);
    const double doubt = scales ? (2.0 * static_cast<double>(text.size()) + 1) / 64
                                : std::numeric_limits<double>::infinity();
    // Qt's size across, in 1/64 pixel, of the font at a stretch.
    const int height = static_cast<int>(std::lround(QFontInfo(font).pixelSize() * 64.0));
    const auto across = [height](int stretch) { return double(height * stretch / 100); };
    std::optional<ShapedText> shaped;
    for (int stretch = 99; stretch > kNarrowestStretch; --stretch) {
        const double scaled = full * across(stretch) / across(100);
        if (scaled - doubt > room) {
            continue;
        }
        if (scales && scaled + doubt > room) {
            if (!shaped) {
                shaped.emplace(font, text, height);
            }
            if (const auto width = shaped->WidthAt(stretch); width && width->first > room) {
                continue;
            }
        }
        QFont condensed = font;
        condensed.setStretch(stretch);
        if (Width(condensed, text) <= room) {
            return stretch;
        }
    }
    return kNarrowestStretch;
}

// Sets `control` in its parent's font, condensed if `text` is wider than `room`.
void Fit(QWidget* control, const QString& text, double room) {
    QFont font = control->parentWidget()->font();
    // A stretch set to 100 would be a font of its own, though it looks the same.
    if (const int stretch = WidestStretch(font, text, room); stretch < 100) {
        font.setStretch(stretch);
    }
    control->setFont(font);
}

// The width a label's text may take: a label may reach past its container's edge (the
// unit labels do), and a centred text loses twice what is cut off on one side.
double Room(const QLabel* label) {
    const QRect contents = label->contentsRect();
    const QRect visible =
        contents.intersected(label->parentWidget()->contentsRect().translated(-label->pos()));
    if (label->alignment() & Qt::AlignHCenter) {
        return 2.0 * (visible.right() + 1 - contents.left()) - contents.width();
    }
    return visible.width();
}

// What the button's style puts around a caption in its size hint, as QPushButton::sizeHint
// asks it, for a caption wider than any least width the style gives a button.
int Padding(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.features = QStyleOptionButton::None;
    if (button->isFlat()) {
        option.features |= QStyleOptionButton::Flat;
    }
    if (button->autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (button->isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    constexpr int kWide = 1000;
    const QSize hint = button->style()->sizeFromContents(
        QStyle::CT_PushButton, &option, QSize(kWide, option.fontMetrics.height()), button);
    return hint.width() - kWide;
}

} // namespace

void FitCaption(QLabel* label) {
    Fit(label, label->text(), Room(label));
}

void FitButtonCaption(QPushButton* button) {
    // The size hint takes the caption's width rounded up to whole pixels.
    Fit(button, button->text(), button->width() - Padding(button));
}
