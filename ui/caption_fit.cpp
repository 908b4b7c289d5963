// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/caption_fit.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <map>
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

bool Fits(const QFont& font, int stretch, const QString& text, double room) {
    return QFontMetricsF(AtStretch(font, stretch)).horizontalAdvance(text) <= room;
}

// The widest stretch, 100 down to kNarrowestStretch, at which `text` set in `font` takes no
// more than `room` pixels. Within one face a narrower stretch is never wider, so the face
// that holds it is the widest whose narrowest stretch fits (or the narrowest face), and
// within that face it is searched by halves: with one or two faces in the range, seven
// measurements at most.
int WidestStretch(const QFont& font, const QString& text, double room) {
    if (Fits(font, 100, text, room)) {
        return 100;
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
