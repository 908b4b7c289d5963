// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The calculation explained, step by step, in Russian: each input as typed and as read, the
// section, the scheme, the load, the rod's slenderness and stress, whether Euler's formula
// holds for it, and the allowable load. Plain text, lines ended with '\n', for every front
// end; every number in it is written by the core's own decimal code.
#pragma once

#include "core/buckling.h"

#include <optional>
#include <string>
#include <string_view>

namespace report {

// The report's window (or the page's part) and its parts, as captioned.
inline constexpr std::string_view kTitle = "Подробный расчёт";
inline constexpr std::string_view kMenuItem = "Подробный расчёт…"; // opens a window
inline constexpr std::string_view kLimitCaption = "Предел пропорциональности σпц, МПа";
inline constexpr std::string_view kSafetyCaption = "Коэффициент запаса n";
inline constexpr std::string_view kCopyButton = "Копировать";
inline constexpr std::string_view kPrintButton = "Печать…"; // opens the print dialog
inline constexpr std::string_view kPagePrintButton = "Печать"; // the browser's own print
inline constexpr std::string_view kLinkText = "Ссылка на этот расчёт"; // the page's link to it
inline constexpr std::string_view kCloseButton = "Закрыть";

// A computed value as the report writes it: 4 significant digits, or all the integer digits
// when there are more (89385 for 89385.28), the zeros that end a fraction left out (0,5, not
// 0,5000); from 10^-3 up to below 10^9 a plain decimal, outside that a power of ten
// (1,235·10⁻⁴, 2·10¹⁰). A value that is not 0 never reads as 0. Negative values get "−".
std::string Number(double value, std::string_view decimalSeparator);

// A value as the reader read it from a typed text: the fewest significant digits that read
// back as that very double (0,1, not 0,1000000000000000055), laid out as Number lays out.
std::string ReadValue(double value, std::string_view decimalSeparator);

// A tube's radius of gyration i = √(I/A), mm, slenderness λ = μL/i and critical stress
// σкр = F/A, MPa: none for an arbitrary section (no area), for I = 0 (a wall too thin to
// hold any digit) or where a value leaves the double range.
struct Slenderness {
    double radius = 0.0;
    double slenderness = 0.0;
    double stress = 0.0;
};
std::optional<Slenderness> TubeSlenderness(const buckling::CalcNumbers& numbers);

// Euler's limiting slenderness λпред = π·√(E/σпц).
double LimitSlenderness(double modulus, double proportionalLimit);

// The report of the calculation of `input` with the two optional texts: the limit of
// proportionality σпц, MPa, and the safety factor n (empty texts leave their parts out or
// say the rule in words). Empty when the calculation gives a warning: there is nothing to
// explain, and a front end keeps the report of its last result.
std::string ReportText(const buckling::CalcInput& input, std::string_view decimalSeparator,
                       std::string_view proportionalLimitText, std::string_view safetyText);

// The report in short, for a result's tooltip and description, one line that a screen
// reader speaks as the focus reaches the box: λ and σкр for a tube that has them, else the
// section's I. Empty when the calculation gives a warning.
std::string ShortVerdict(const buckling::CalcInput& input, std::string_view decimalSeparator);

} // namespace report

