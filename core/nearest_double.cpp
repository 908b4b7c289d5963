// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/nearest_double.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace buckling {
namespace {

// An unsigned integer in 32-bit limbs, least significant first: wide enough for 801 digits,
// or for 5^1131 shifted up by the 56 bits of a quotient (under 2700 bits either way).
class Natural {
public:
    explicit Natural(std::uint32_t value) : limbs_{value}, size_(value != 0 ? 1 : 0) {}

    bool IsZero() const { return size_ == 0; }

    int BitLength() const {
        return size_ == 0 ? 0
                          : static_cast<int>(32 * (size_ - 1)) + std::bit_width(limbs_[size_ - 1]);
    }

    // this = this * factor + addend
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
        }
    }

    void ShiftLeft(int bits) {
        if (size_ == 0) {
            return;
        }
        const std::size_t limbs = static_cast<std::size_t>(bits / 32);
        const int rest = bits % 32;
        std::uint32_t carry = 0;
        if (rest != 0) {
            for (std::size_t i = 0; i < size_; ++i) {
                const std::uint32_t limb = limbs_[i];
                limbs_[i] = (limb << rest) | carry;
                carry = limb >> (32 - rest);
            }
        }
        for (std::size_t i = size_; i-- > 0;) {
            limbs_[i + limbs] = limbs_[i];
        }
        for (std::size_t i = 0; i < limbs; ++i) {
            limbs_[i] = 0;
        }
        size_ += limbs;
        if (carry != 0) {
            limbs_[size_++] = carry;
        }
    }

    void HalveDown() {
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint32_t next = i + 1 < size_ ? limbs_[i + 1] : 0;
            limbs_[i] = (limbs_[i] >> 1) | (next << 31);
        }
        Trim();
    }

    bool AtLeast(const Natural& other) const {
        if (size_ != other.size_) {
            return size_ > other.size_;
        }
        for (std::size_t i = size_; i-- > 0;) {
            if (limbs_[i] != other.limbs_[i]) {
                return limbs_[i] > other.limbs_[i];
            }
        }
        return true;
    }

    // this -= other, which is not larger.
    void Subtract(const Natural& other) {
        std::uint32_t borrow = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t take =
                std::uint64_t{i < other.size_ ? other.limbs_[i] : 0} + borrow;
            borrow = limbs_[i] < take ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - take);
        }
        Trim();
    }

private:
    void Trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) {
            --size_;
        }
    }
    std::array<std::uint32_t, 90> limbs_;
    std::size_t size_;
};

void MultiplyByPowerOfFive(Natural& n, std::int64_t count) {
    constexpr std::uint32_t kStep = 1'220'703'125; // 5^13, the largest that fits in a limb
    for (; count >= 13; count -= 13) {
        n.MultiplyAdd(kStep, 0);
    }
    std::uint32_t rest = 1;
    for (; count > 0; --count) {
        rest *= 5;
    }
    n.MultiplyAdd(rest, 0);
}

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

constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1023;
constexpr int kSmallestUnit = -1074; // log2 of the smallest subnormal
constexpr int kInfiniteBiasedExponent = 2047;
constexpr std::uint64_t kHidden = std::uint64_t{1} << kMantissaBits;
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
    MultiplyByPowerOfFive(exponent >= 0 ? numerator : denominator,
                          exponent >= 0 ? exponent : -exponent);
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
    if (kept < kHidden) {
        return std::bit_cast<double>(kept); // a subnormal, with its own encoding
    }
    int resultUnit = unit;
    if (kept == 2 * kHidden) { // rounding carried into a new bit
        kept >>= 1;
        ++resultUnit;
    }
    const int biased = resultUnit + kMantissaBits + kExponentBias;
    if (biased >= kInfiniteBiasedExponent) {
        return kLargest;
    }
    return std::bit_cast<double>((std::uint64_t(biased) << kMantissaBits) | (kept - kHidden));
}

} // namespace buckling
