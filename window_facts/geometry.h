// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Where the window's controls stand, in twips (1/1440 inch; 15 to a pixel at 96 dpi), each
// relative to the inside of its container. Named as the window names its controls.
#pragma once

#include "core/buckling.h"

#include <array>

namespace twips {

struct Rect {
    int left, top, width, height;
};

// The window's client area.
inline constexpr int kWindowWidth = 10785;
inline constexpr int kWindowHeight = 7065;

// The section box, Picture1, in the window, and what stands in it.
inline constexpr Rect kPicture1{120, 240, 5175, 1455};
inline constexpr Rect kLabel1{120, 0, 4935, 255};
inline constexpr std::array<Rect, 2> kOption1{Rect{120, 360, 2175, 375}, Rect{120, 960, 2175, 375}};
inline constexpr std::array<Rect, 2> kLabel6{Rect{2400, 480, 255, 375}, Rect{2400, 1080, 255, 375}};
inline constexpr Rect kTxtDiamInert{2760, 360, 1695, 375};
inline constexpr Rect kLabel2{4440, 480, 855, 255};
inline constexpr Rect kTxtThick{2760, 960, 1695, 375};
inline constexpr Rect kLabel3{4440, 960, 855, 375};

// The rest, in the window.
inline constexpr Rect kCmbMaterial{5520, 240, 2055, 315};
inline constexpr Rect kLabel4{5520, 600, 2055, 375};
inline constexpr Rect kTxtModYunga{5520, 1080, 2055, 375};
inline constexpr Rect kLblLength{8160, 600, 2175, 375};
inline constexpr Rect kTxtLength{8160, 1080, 2175, 375};
// The scheme buttons, one row: steps of 1066, the last one 1072.
inline constexpr auto kCommand1Lefts =
    std::to_array({120, 1186, 2252, 3318, 4384, 5450, 6516, 7582, 8648, 9720});
static_assert(kCommand1Lefts.size() == buckling::SchemeCount);
inline constexpr int kCommand1Top = 1800, kCommand1Width = 1000, kCommand1Height = 4500;
inline constexpr Rect kLabel5{240, 6600, 2055, 255};
inline constexpr Rect kLabel7{2880, 6600, 495, 255};
inline constexpr Rect kTxtResult{3600, 6480, 2415, 375};
inline constexpr Rect kLabel8{6120, 6600, 975, 255};
inline constexpr Rect kCommand2{7200, 6480, 1575, 495};
inline constexpr Rect kCommand3{9000, 6480, 1695, 495};

} // namespace twips
