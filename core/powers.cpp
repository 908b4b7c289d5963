// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/powers.h"

#include "core/double_parts.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace buckling {
namespace {

// An unsigned integer of up to 256 bits, in 32-bit limbs, least significant first: wide
// enough for the fourth power of a 53-bit significand (at most 212 bits).
using Wide = std::array<std::uint32_t, 8>;

Wide Multiply(const Wide& a, const Wide& b) {
    Wide product{};
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; i + j < product.size(); ++j) {
            // a limb's product plus two limbs stays below 2^64
            const std::uint64_t sum = std::uint64_t{a[i]} * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
    }
    return product;
}

int BitLength(const Wide& n) {
    for (std::size_t i = n.size(); i-- > 0;) {
        if (n[i] != 0) {
            return static_cast<int>(32 * i) + std::bit_width(n[i]);
        }
    }
    return 0;
}

bool Bit(const Wide& n, int index) {
    return (n[index / 32] >> (index % 32)) & 1;
}

// Whether any of the bits below `index` is set.
bool AnyBelow(const Wide& n, int index) {
    for (int limb = 0; limb < index / 32; ++limb) {
        if (n[limb] != 0) {
            return true;
        }
    }
    const std::uint32_t mask = (std::uint32_t{1} << (index % 32)) - 1;
    return (n[index / 32] & mask) != 0;
}

// n >> shift, known to fit in 64 bits.
std::uint64_t ShiftedDown(const Wide& n, int shift) {
    std::uint64_t value = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const int index = shift + bit;
        if (index < static_cast<int>(32 * n.size()) && Bit(n, index)) {
            value |= std::uint64_t{1} << bit;
        }
    }
    return value;
}

} // namespace

// |x| = m * 2^e with m an integer, so x^4 = m^4 * 2^(4e) exactly: m^4 is held whole, and
// the only rounding is the one below, to the 53 bits (or, for a subnormal result, the
// fewer bits above 2^-1074) that the result keeps: the bit below them decides, and
// the bits under it (sticky) tell a tie from a value past the halfway point.
double FourthPower(double x) {
    if (!std::isfinite(x)) {
        return std::fabs(x); // +infinity, or the NaN itself
    }
    auto [m, e] = PartsOf(x);
    if (m == 0) {
        return 0.0;
    }
    // A subnormal's significand made 53 bits long, so the power keeps the same shape.
    const int lift = kMantissaBits + 1 - std::bit_width(m);
    m <<= lift;
    e -= lift;

    const Wide significand{static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32)};
    const Wide square = Multiply(significand, significand);
    const Wide power = Multiply(square, square); // 2^208 <= power < 2^212

    const int length = BitLength(power);
    const int top = length - 1 + 4 * e; // the exact value lies in [2^top, 2^(top + 1))
    int unit = top - kMantissaBits;     // the weight of the result's last bit
    if (unit < kSmallestUnit) {
        unit = kSmallestUnit;
    }
    const int shift = unit - 4 * e; // bits of the power below the result's last bit
    if (shift > length) {
        return 0.0; // below half the smallest subnormal
    }
    std::uint64_t kept = ShiftedDown(power, shift);
    const bool half = Bit(power, shift - 1);
    if (half && (AnyBelow(power, shift - 1) || (kept & 1) != 0)) {
        ++kept;
    }
    return FromRounded(kept, unit, std::numeric_limits<double>::infinity());
}

} // namespace buckling
