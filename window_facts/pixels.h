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

// The web page's wide layout: the window's block, zoomed as a whole to the viewport, and
// never so small that its smallest text falls under a share of the user's default font size.
inline constexpr int kSmallestText = 11;            // CSS px: the block's smallest text, unzoomed
inline constexpr double kSmallestTextShare = 0.875; // of the user's default font size, at least
inline constexpr int kBlockMargin = 16;             // CSS px each side of the block, zoomed with it

// The viewport's width, in em of the user's default font size (a media query's em), from
// which the block, zoomed to its font floor, fits across with its margins: the wide layout
// from here up, one column below, so that neither scrolls sideways at any font size.
inline double WideLayoutFromEm() {
    return (FromTwips(twips::kWindowWidth) + 2 * kBlockMargin) * kSmallestTextShare / kSmallestText;
}

} // namespace pixels
