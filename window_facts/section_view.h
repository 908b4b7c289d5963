// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What the section box shows for each section kind: its heading, and on each of its two
// lines whether the box and its labels stand, the symbol, the unit and the box's name for
// screen readers. The window and the web page both apply a row as it stands.
#pragma once

#include "core/buckling.h"
#include "window_facts/texts.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace section_view {

// One line of the section box: a symbol label, a text box, a unit label.
struct Line {
    bool boxShown = true;
    // The two labels. An empty label still stands; it shows nothing.
    bool labelsShown = true;
    std::string_view symbol = {};
    std::string_view unit = {};
    std::string_view boxName;
    // Its number is mostly written with an exponent (1,5e6), so a phone's keyboard for it
    // should have letters and signs, not digits only.
    bool typedWithExponent = false;
};

struct View {
    // Label1(0)'s caption, and the section box's name for screen readers.
    std::string_view heading;
    // Label6(0), txtDiamInert, Label2; then Label6(1), txtThick, Label3.
    std::array<Line, 2> lines;
};

// By buckling::SectionKind: none (as the window opens), the tube, the arbitrary section.
// The one box of the arbitrary section is the tube's diameter box, relabelled: its text
// stays. The wall's labels keep their captions while hidden.
inline constexpr std::array<View, 3> kViews{
    View{texts::kSectionHeading,
         {Line{.boxShown = false, .boxName = texts::kFirstBoxNames[0]},
          Line{.boxShown = false, .boxName = texts::kThickBoxName}}},
    View{texts::kKindHeadings[0],
         {Line{.symbol = texts::kFirstSymbols[0],
               .unit = texts::kFirstUnits[0],
               .boxName = texts::kFirstBoxNames[0]},
          Line{.symbol = texts::kThickSymbol,
               .unit = texts::kThickUnit,
               .boxName = texts::kThickBoxName}}},
    View{texts::kKindHeadings[1],
         {Line{.symbol = texts::kFirstSymbols[1],
               .unit = texts::kFirstUnits[1],
               .boxName = texts::kFirstBoxNames[1],
               .typedWithExponent = true},
          Line{.boxShown = false,
               .labelsShown = false,
               .symbol = texts::kThickSymbol,
               .unit = texts::kThickUnit,
               .boxName = texts::kThickBoxName}}},
};
static_assert(static_cast<std::size_t>(buckling::SectionKind::Arbitrary) + 1 == kViews.size());

constexpr const View& ViewOf(buckling::SectionKind kind) {
    return kViews[static_cast<std::size_t>(kind)];
}

// The kind each option button chooses, Option1(0) first (captions: texts::kSectionKinds).
inline constexpr std::array<buckling::SectionKind, 2> kOptionKinds{
    buckling::SectionKind::Tube, buckling::SectionKind::Arbitrary};

// What is spoken when `view` is chosen: its heading, then the names of the boxes it shows.
std::string Spoken(const View& view);

} // namespace section_view
