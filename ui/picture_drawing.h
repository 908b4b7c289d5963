// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The drawing of the ten scheme pictures and of the window icon, for any device pixel ratio.
//
// What a picture shows of its scheme, the load, the supports and the coefficient, comes
// from the core's scheme table; the layout (the buckled shape, the dimensions) is the
// drawing's own.
//
// One drawing serves both uses: tools/draw_assets draws the pictures kept in assets/ at
// ratio 1, and the window draws them for a high-density screen, so the pictures there show
// the same supports, arrows and letters made with the screen's own pixels.
//
// Letters are set in DejaVu Sans and DejaVu Serif Italic (Debian's fonts-dejavu-core and
// fonts-dejavu-extra), named here rather than left to the desktop's font settings.
#pragma once

#include "core/buckling.h"

#include <QImage>
#include <QSize>
#include <QString>

class QPaintDevice;
class QPainter;

namespace pictures {

// Size of a scheme picture in logical pixels (device pixels at ratio 1).
inline constexpr QSize kSchemeSize(65, 300);
// Side of the window icon as the window shows it, logical pixels.
inline constexpr int kIconSide = 32;
// Number of scheme pictures: one a scheme.
inline constexpr int kSchemeCount = buckling::SchemeCount;

// Device size of a scheme picture at `ratio`: the logical size scaled and rounded to whole
// pixels, as Qt rounds the size it asks an icon for.
QSize SchemeDeviceSize(double ratio);

// Draws scheme `scheme` (0..9) for a screen of `ratio` device pixels to a logical pixel:
// an 8-bit grey image of SchemeDeviceSize(ratio) in at most four grey levels, its
// devicePixelRatio set to `ratio`. At ratio 1 it equals assets/scheme<scheme>.png.
QImage DrawScheme(int scheme, double ratio);

// Paints scheme `scheme` (0..9) onto `device`, a white canvas of SchemeDeviceSize(ratio)
// device pixels, as DrawScheme does before it snaps the greys; a recording device sees it
// drawn.
void PaintScheme(QPaintDevice& device, int scheme, double ratio);

// The coefficient line printed at the foot of scheme `scheme`'s picture: "μ = " and the
// scheme's coefficient with a decimal comma, in the shortest digits that read back as it
// ("μ = 0,725").
QString CoefficientLine(int scheme);

// Draws the window icon `side` pixels square. At 32 it is the 16-colour picture of
// assets/icon.png; at other sides the same design in full colour with smoothed edges.
QImage DrawIcon(int side);

// Draws the icon `side` pixels square for a launcher that crops it to a shape of its own (a
// circle, a rounded square): the icon's ground to every edge, the design whole inside the
// circle of 80 % of the side about the centre, which every such shape keeps.
QImage DrawMaskableIcon(int side);

// Paints the icon's design onto a 32 x 32 unit canvas; `smooth` turns on antialiasing.
// DrawIcon uses it, and so can a vector device for a scalable copy of the icon.
void PaintIcon(QPainter& p, bool smooth);

} // namespace pictures
