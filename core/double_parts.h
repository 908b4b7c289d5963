// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// A double taken apart into integers and put back together, for the arithmetic that
// rounds in whole numbers instead of in the FPU.
#pragma once

#include <bit>
#include <cstdint>

namespace buckling {

inline constexpr int kMantissaBits = 52;    // stored bits of a double's significand
inline constexpr int kExponentBias = 1023;  // of the stored exponent
inline constexpr int kSmallestUnit = -1074; // log2 of the smallest subnormal
inline constexpr int kInfiniteBiasedExponent = 2047;
inline constexpr std::uint64_t kHidden = std::uint64_t{1} << kMantissaBits;

struct DoubleParts {
    std::uint64_t significand;
    int exponent;
};

// For a finite x: |x| = significand * 2^exponent, significand below 2^53 (0 for a zero).
constexpr DoubleParts PartsOf(double x) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63);
    const int biased = static_cast<int>(bits >> kMantissaBits);
    const std::uint64_t stored = bits & (kHidden - 1);
    if (biased == 0) {
        return {stored, kSmallestUnit};
    }
    return {stored | kHidden, biased - kExponentBias - kMantissaBits};
}

// kept * 2^unit as a double, for kept already rounded to the bits a double holds at that
// unit (below 2^53, or exactly 2^53 where the rounding carried) and unit at least
// kSmallestUnit; `overflow` where it lies past the largest double.
constexpr double FromRounded(std::uint64_t kept, int unit, double overflow) {
    if (kept < kHidden) {
        return std::bit_cast<double>(kept); // a subnormal, with its own encoding
    }
    if (kept == 2 * kHidden) { // rounding carried into a new bit
        kept >>= 1;
        ++unit;
    }
    const int biased = unit + kMantissaBits + kExponentBias;
    if (biased >= kInfiniteBiasedExponent) {
        return overflow;
    }
    return std::bit_cast<double>((std::uint64_t(biased) << kMantissaBits) | (kept - kHidden));
}

} // namespace buckling
