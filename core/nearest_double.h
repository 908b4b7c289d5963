// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// A decimal number's nearest double, in exact integer arithmetic: the reader's answer for
// texts too long or too large for one floating-point operation, with no library's
// conversion tables in the program.
#pragma once

#include <cstdint>
#include <string_view>

namespace buckling {

// The longest digit string NearestDouble takes: past 767 significant digits a text cannot
// come closer to a midpoint between doubles, so a reader keeps 800 and one sticky digit.
inline constexpr std::size_t kNearestDoubleMaxDigits = 801;

// The non-negative double nearest to digits * 10^exponent, ties to even: subnormals
// included, the largest finite double past the range, 0 below half the smallest subnormal.
// `digits` are decimal digits, at most kNearestDoubleMaxDigits of them, the first not '0'.
double NearestDouble(std::string_view digits, std::int64_t exponent);

} // namespace buckling
