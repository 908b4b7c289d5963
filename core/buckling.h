// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Buckling core: the critical (Euler) load of a straight elastic rod.
//
// Flow: the window snapshots its input texts into a CalcInput -> CalcCriticalLoad
// reads them with ReadNumber (the point or the locale's decimal separator, the one the
// result is written with), checks them in a fixed order, applies Euler's formula
// with the scheme's coefficient -> a CalcOutcome (one warning, or the value text
// made by FormatResult with its symbol and unit) -> the window displays it. The steps'
// numbers come from CalcCriticalLoadNumbers, which CalcCriticalLoad is built on, for a
// report of how the result came about.
//
// Standard C++ only: no toolkit, no locale, no state, no output. Texts are UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace buckling {

// ---- Schemes of support and loading ---------------------------------------

enum class LoadKind {
    Force,       // concentrated force on the upper end, shown in N
    Distributed, // uniform axial load along the length, shown in N/m
};

// How an end of the rod is held.
enum class Support {
    Free,   // held by nothing
    Pinned, // held sideways, free to turn: a hinge
    Fixed,  // held in place and against turning: clamped
    Guided, // held sideways and against turning, free to slide along the axis
};

// The supports of a scheme's rod; the window's pictures and their spoken names show them.
struct Supports {
    Support foot;
    Support top;
    bool heldAtMidHeight = false; // a further sideways support halfway up the rod
};

inline constexpr int SchemeCount = 10;

// Effective-length coefficient mu of scheme 0..9 (dimensionless).
double SchemeCoefficient(int scheme);

// Load kind of scheme 0..9.
LoadKind SchemeLoadKind(int scheme);

// Supports of scheme 0..9.
Supports SchemeSupports(int scheme);

// ---- Number text -------------------------------------------------------------

// Reads the leading number of a typed text: spaces, tabs and line feeds are dropped
// anywhere, then [+-] digits with at most one decimal mark, then an optional exponent
// (the letter e, E, or the Cyrillic е, Е, then [+-] digits). The mark is '.' or the
// locale's decimal separator (UTF-8, one or more characters), so that the program reads
// the results it writes; a second mark, like any other character, ends the number. A
// separator that is empty or holds a digit, a sign, a blank or an exponent letter is not
// taken, and '.' alone serves. Text without a leading number reads as 0. Linear in the
// lengths of the text and the separator; never throws; never returns NaN or infinity
// (beyond the double range: the largest finite double with the number's sign; below the
// smallest subnormal: a signed 0).
double ReadNumber(std::string_view text, std::string_view decimalSeparator);

// The same with '.' as the only decimal mark, for a caller that has no locale.
double ReadNumber(std::string_view text);

// A text's leading number, and how far the reader read: `used` is the count of the text's
// bytes up to the number's last character (blanks within the number counted, those after
// it not), 0 when there is no number. What follows was left unread.
struct NumberRead {
    double value = 0.0;
    std::size_t used = 0;
};

// ReadNumber's reading, which also tells where it stopped.
NumberRead ReadLeadingNumber(std::string_view text, std::string_view decimalSeparator);

// Writes a finite, non-negative value rounded to one decimal place: the integer
// digits (none when the integer part is 0), the separator, one digit.
// No sign, no grouping, no exponent. The separator comes from the caller.
std::string FormatResult(double value, std::string_view decimalSeparator);

// ---- Material presets --------------------------------------------------------

inline constexpr int MaterialCount = 4;

// Name of material 0..MaterialCount-1 as the list shows it.
std::string_view MaterialListText(int index);

// Young's modulus text of material `index`, in MPa, as written into the modulus
// box; no text at all for any other index (-1 is "no row selected").
std::optional<std::string_view> MaterialModulusText(int index);

// ---- Critical-load calculation -----------------------------------------------

enum class SectionKind { None, Tube, Arbitrary };

// Snapshot of the window's inputs at the moment a scheme is chosen.
struct CalcInput {
    SectionKind section = SectionKind::None;
    std::string diamInertText; // tube: outer diameter D, mm; arbitrary: inertia I, mm^4
    std::string thickText;     // tube: wall thickness s, mm (unread otherwise)
    std::string modulusText;   // Young's modulus E, MPa
    std::string lengthText;    // rod length L, mm
    int scheme = 0;            // 0..SchemeCount-1
};

// The one input problem to show the user.
struct CalcWarning {
    std::string text;
};

// What the window shows: "89385.3", "Fkr =", "Н".
struct CalcResult {
    std::string value;
    std::string symbol;
    std::string unit;
};

using CalcOutcome = std::variant<CalcWarning, CalcResult>;

// The numbers behind a result, each as the calculation has it. The checks stop at the
// first that fails: its warning is kept, and the numbers it did not reach stay 0.
struct CalcNumbers {
    std::optional<CalcWarning> warning;
    // The input texts as read, in CalcInput's order; a text the tube alone reads stays
    // unread for another section.
    NumberRead diamInert, thick, modulus, length;
    double diameter = 0.0;     // tube: D, mm
    double thickness = 0.0;    // tube: s, mm
    double inner = 0.0;        // tube: d = D - 2s, mm
    double inertia = 0.0;      // I, mm^4
    double area = 0.0;         // tube: A, mm^2; an arbitrary section's is not given
    double modulusValue = 0.0; // E, MPa (N/mm^2)
    double lengthValue = 0.0;  // L, mm
    double mu = 0.0;
    double force = 0.0;     // F, N: for a distributed scheme, the whole load qL
    double intensity = 0.0; // q, N/m
    LoadKind load = LoadKind::Force;
};

// Reads the input texts with the given decimal separator beside the point, checks them in
// order and computes, as CalcCriticalLoad does, for it is built on this.
CalcNumbers CalcCriticalLoadNumbers(const CalcInput& input, std::string_view decimalSeparator);

// Reads the input texts with the given decimal separator beside the point, checks them
// in order and returns the first failed check's warning, or the critical force (force
// schemes) or intensity (distributed schemes) formatted with that separator. A value out
// of the double range is a warning too.
CalcOutcome CalcCriticalLoad(const CalcInput& input, std::string_view decimalSeparator);

} // namespace buckling
