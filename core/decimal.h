// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The exact decimal value of a double, and its rounding to decimals or to significant
// digits, in integer arithmetic only: the same digits on every platform, with no library's
// formatting tables in the program.
#pragma once

#include <string>
#include <string_view>

namespace buckling {

// A non-negative decimal number: digits * 10^exponent. The digits have no leading zero and
// are empty for 0.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The magnitude of a finite double, exactly, with no trailing zero digit (a double is a
// binary fraction, so its decimal expansion ends: at most 767 significant digits).
Decimal ExactDecimal(double value);

// Rounded to the nearest multiple of 10^-places, ties to even on the exact value.
Decimal RoundToPlaces(const Decimal& exact, int places);

// Rounded to `count` (at least 1) significant digits, ties to even on the exact value; the
// result has `count` digits, trailing zeros included, or none for 0.
Decimal RoundToSignificant(const Decimal& exact, int count);

// The position of the leading digit: 0 for units, -1 for tenths, 2 for hundreds; for 0, 0.
int LeadingPosition(const Decimal& value);

// Written as a plain decimal with exactly `places` (at least 0) decimals after the
// separator: "0,5", "12,30", "7". The value is one rounded to those places.
std::string PlainText(const Decimal& rounded, int places, std::string_view decimalSeparator);

} // namespace buckling
