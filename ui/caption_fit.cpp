// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/caption_fit.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <limits>

namespace {

double Width(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

// The widest stretch, 100 down to kNarrowestStretch, at which `text` set in `font` takes no
// more than `room` pixels.
//
// Each stretch is a font engine of its own, which fontconfig is asked about and which
// costs more to make than a label does, so the stretches are told apart by the width at
// full stretch, scaled: Qt sets a condensed font at the pixel size times the stretch
// across, and so each glyph's advance, and each kerning step, scales with it to within
// the 1/64 pixel that Qt rounds them to. Only a stretch that this leaves in doubt is set
// and measured, and so is the one chosen, which is the one shown. Where the widths come
// in whole pixels, the font is hinted across, its advances do not scale, and every
// stretch is measured. A family with a condensed face of its own (DejaVu Sans has one) is
// set in it at the narrower stretches, wider there than its regular face scaled, so
// scaling never passes over a stretch that fits.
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
    for (int stretch = 99; stretch > kNarrowestStretch; --stretch) {
        if (full * across(stretch) / across(100) - doubt > room) {
            continue;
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
