// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/nearest_double.h"

#include "core/big_integer.h"
#include "core/double_parts.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace buckling {
namespace {

Natural FromDigits(std::string_view digits) {
    Natural n(0);
    std::uint32_t chunk = 0;
    std::uint32_t scale = 1;
    for (const char digit : digits) { // nine digits per multiplication
        chunk = chunk * 10 + static_cast<std::uint32_t>(digit - '0');
        scale *= 10;
        if (scale == 1'000'000'000) {
            n.MultiplyAdd(scale, chunk);
            chunk = 0;
            scale = 1;
        }
    }
    n.MultiplyAdd(scale, chunk);
    return n;
}

constexpr int kQuotientBits = 56;

} // namespace

// digits * 10^exponent = numerator / denominator * 2^exponent with the fives in one of the
// two; scaled by 2^shift so the quotient has 55 or 56 bits, it is found by long division,
// one bit at a time. Its bits below the result's last bit and the remainder decide the
// rounding, as in FourthPower: no estimate, so no correction step.
double NearestDouble(std::string_view digits, std::int64_t exponent) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    const std::int64_t magnitude = static_cast<std::int64_t>(digits.size()) + exponent;
    if (digits.empty() || magnitude < -330) { // below 10^-330
        return 0.0;
    }
    if (magnitude > 310) { // at least 10^310
        return kLargest;
    }
    Natural numerator = FromDigits(digits);
    Natural denominator(1);
    (exponent >= 0 ? numerator : denominator)
        .MultiplyByPower<5>(exponent >= 0 ? exponent : -exponent);
    const int shift = kQuotientBits - 1 - (numerator.BitLength() - denominator.BitLength());
    if (shift >= 0) {
        numerator.ShiftLeft(shift);
    } else {
        denominator.ShiftLeft(-shift);
    }
    // numerator / denominator lies in [2^54, 2^56).
    denominator.ShiftLeft(kQuotientBits - 1);
    std::uint64_t quotient = 0;
    for (int bit = 0; bit < kQuotientBits; ++bit) {
        quotient <<= 1;
        if (numerator.AtLeast(denominator)) {
            numerator.Subtract(denominator);
            quotient |= 1;
        }
        denominator.HalveDown();
    }
    const bool remainder = !numerator.IsZero();

    const int scale = static_cast<int>(exponent) - shift; // value = quotient.remainder * 2^scale
    const int top = std::bit_width(quotient) - 1 + scale;
    const int unit = std::max(top - kMantissaBits, kSmallestUnit); // weight of the last bit
    const int dropped = unit - scale;                              // at least 2
    if (dropped >= 64) {
        return 0.0; // below a quarter of the smallest subnormal
    }
    std::uint64_t kept = quotient >> dropped;
    const bool half = (quotient >> (dropped - 1)) & 1;
    const bool below = (quotient & ((std::uint64_t{1} << (dropped - 1)) - 1)) != 0 || remainder;
    if (half && (below || (kept & 1) != 0)) {
        ++kept;
    }
    return FromRounded(kept, unit, kLargest);
}

} // namespace buckling
