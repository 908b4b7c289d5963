// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/caption_fit.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {

QFont AtStretch(QFont font, int stretch) {
    // A stretch set to 100 would be a font of its own, though it looks the same.
    if (stretch < 100) {
        font.setStretch(stretch);
    }
    return font;
}

QString Face(const QFont& font) {
    const QFontInfo face(font);
    return face.family() + u'/' + face.styleName();
}

// The narrowest stretch of each face that `font` is set in from 100 down to
// kNarrowestStretch, widest first, the last being kNarrowestStretch. A family with condensed
// faces of its own (DejaVu Sans has one) is set in the face nearest to the stretch asked
// for, scaled to it, so each face holds one run of stretches, and at the top of a narrower
// face a text is often wider than at the bottom of the face above. The faces' runs are
// found by halves, once for each font, as every caption in that font shares them.
const std::vector<int>& FaceRuns(const QFont& font) {
    static std::map<QString, std::vector<int>> known;
    auto [runs, added] = known.try_emplace(font.key());
    if (!added) {
        return runs->second;
    }
    std::vector<int>& narrowest = runs->second;
    // Appends the narrowest stretch of each face that starts between `narrow` and `wide`,
    // widest first, given the faces at both.
    const auto split = [&](auto& self, int narrow, const QString& narrowFace, int wide,
                           const QString& wideFace) -> void {
        if (narrowFace == wideFace) {
            return;
        }
        if (wide - narrow == 1) {
            narrowest.push_back(wide);
            return;
        }
        const int middle = (narrow + wide) / 2;
        const QString middleFace = Face(AtStretch(font, middle));
        self(self, middle, middleFace, wide, wideFace);
        self(self, narrow, narrowFace, middle, middleFace);
    };
    split(split, kNarrowestStretch, Face(AtStretch(font, kNarrowestStretch)), 100,
          Face(AtStretch(font, 100)));
    narrowest.push_back(kNarrowestStretch);
    return narrowest;
}

double Width(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

bool Fits(const QFont& font, int stretch, const QString& text, double room) {
    return Width(AtStretch(font, stretch), text) <= room;
}

// The widest stretch below 100 at which `text` fits in `room`, looked for in the face that
// `font` is set in at 100, given that the text is `full` pixels wide there. Each stretch
// measured is a font engine to load, so the search goes where the widths point: within a
// face a text is about as wide as its stretch, so the stretch that fits is first looked
// for where the last width measured puts it, then just above it. It is still a search by
// halves: each stretch tried lies as near that estimate as leaves the rest of the range
// to halve in the measurements left, so with the one at 100 it takes seven at most, and
// two or three where the estimate is right. A stretch set in another face ends it
// (nullopt): past a face's edge the widths no longer grow with the stretch.
std::optional<int> WidestInTopFace(const QFont& font, const QString& text, double room,
                                   double full) {
    const QString top = Face(font);
    int fits = kNarrowestStretch; // the answer lies in [fits, tooWide)
    int tooWide = 100;
    int left = 6; // measurements left, with tooWide - fits <= 2 ** left
    int measuredAt = 100;
    double measured = full;
    while (tooWide - fits > 1) {
        const double estimate =
            measured > 0 ? std::clamp(std::floor(measuredAt * room / measured), 0.0, 100.0) : 0;
        const int half = 1 << (left - 1);
        const int probe =
            std::clamp(std::max(static_cast<int>(estimate), fits + 1),
                       std::max(fits + 1, tooWide - half), std::min(tooWide - 1, fits + half));
        --left;
        const QFont condensed = AtStretch(font, probe);
        if (Face(condensed) != top) {
            return std::nullopt;
        }
        measured = Width(condensed, text);
        measuredAt = probe;
        (measured <= room ? fits : tooWide) = probe;
    }
    return fits;
}

// The widest stretch, 100 down to kNarrowestStretch, at which `text` set in `font` takes no
// more than `room` pixels: in the face of 100 if it lies there. Otherwise, within one face
// a narrower stretch is never wider, so the face that holds it is the widest whose
// narrowest stretch fits (or the narrowest face), and within that face it is searched by
// halves: with one or two faces in the range, seven measurements at most.
int WidestStretch(const QFont& font, const QString& text, double room) {
    const double full = Width(font, text);
    if (full <= room) {
        return 100;
    }
    if (const std::optional<int> inTopFace = WidestInTopFace(font, text, room, full)) {
        return *inTopFace;
    }
    int tooWide = 100; // and every stretch above
    for (const int narrowest : FaceRuns(font)) {
        if (narrowest == kNarrowestStretch || Fits(font, narrowest, text, room)) {
            int fits = narrowest; // the answer lies in [fits, tooWide)
            while (tooWide - fits > 1) {
                const int middle = (fits + tooWide) / 2;
                (Fits(font, middle, text, room) ? fits : tooWide) = middle;
            }
            return fits;
        }
        tooWide = narrowest;
    }
    return kNarrowestStretch;
}

// Sets `control` in its parent's font, condensed if `text` is wider than `room`.
void Fit(QWidget* control, const QString& text, double room) {
    const QFont font = control->parentWidget()->font();
    control->setFont(AtStretch(font, WidestStretch(font, text, room)));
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

// The width the caption takes in the button's size hint, which has it in whole pixels.
int CaptionWidth(const QPushButton* button) {
    return static_cast<int>(
        std::ceil(QFontMetricsF(button->font()).horizontalAdvance(button->text())));
}

} // namespace

void FitCaption(QLabel* label) {
    Fit(label, label->text(), Room(label));
}

void FitButtonCaption(QPushButton* button) {
    // What the button's style puts around its caption, told by the button's own size hint;
    // for a caption too narrow for the style's least width it is more, and then the
    // caption fits at full stretch anyway.
    const int padding = button->sizeHint().width() - CaptionWidth(button);
    Fit(button, button->text(), button->width() - padding);
}
