// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// How the twip design (window_facts/geometry.h) becomes pixels, in the window and on the
// web page alike.
#pragma once

#include "window_facts/geometry.h"

#include <cmath>

namespace pixels {

struct Rect {
    int left, top, width, height;
};

// 15 twips to a pixel, as at 96 dpi, rounded to the nearest.
inline int FromTwips(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// Edges are rounded rather than sizes, so that controls that touch in the design still
// touch on screen. The place stays relative to the inside of the container.
inline Rect FromTwips(twips::Rect at) {
    const int left = FromTwips(at.left), top = FromTwips(at.top);
    return {left, top, FromTwips(at.left + at.width) - left, FromTwips(at.top + at.height) - top};
}

// The web page keeps the window's layout from this width of its viewport up, in CSS
// pixels; a narrower screen, a phone's, gets one column.
inline constexpr int kNarrowLayoutBelow = 736;

} // namespace pixels
