// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Exact unsigned integers for the conversions between doubles and decimal digits: fixed
// capacity on the stack, since a conversion runs for every number printed or read.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace buckling {

// An unsigned integer in 32-bit limbs, least significant first. The widest use: 801 digits
// read, or 5^1131 shifted up by the 56 bits of a quotient (under 2700 bits); a 53-bit
// significand times 5^1074, the smallest subnormal's decimal form, takes about 2547.
class Natural {
public:
    static constexpr std::size_t kCapacity = 90; // limbs
    static_assert(32 * kCapacity >= 2700 + 32, "the widest use, and a limb to carry into");

    explicit Natural(std::uint64_t value)
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)},
          size_(value >> 32 != 0 ? 2
                : value != 0     ? 1
                                 : 0) {}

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
            assert(size_ < kCapacity);
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
        }
    }

    // this *= Base^count, in steps of the largest power of Base that fits in a limb.
    template <std::uint32_t Base> void MultiplyByPower(std::int64_t count) {
        constexpr LimbPower kStep = LargestLimbPower(Base);
        for (; count >= kStep.count; count -= kStep.count) {
            MultiplyAdd(kStep.power, 0);
        }
        std::uint32_t rest = 1;
        for (; count > 0; --count) {
            rest *= Base;
        }
        MultiplyAdd(rest, 0);
    }

    // Divides in place and returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (std::size_t i = size_; i-- > 0;) {
            const std::uint64_t part = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(part / divisor);
            remainder = part % divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    void ShiftLeft(int bits) {
        if (size_ == 0) {
            return;
        }
        const std::size_t limbs = static_cast<std::size_t>(bits / 32);
        const int rest = bits % 32;
        assert(size_ + limbs + (rest != 0 ? 1 : 0) <= kCapacity);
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
    struct LimbPower {
        std::uint32_t power;
        int count;
    };

    static constexpr LimbPower LargestLimbPower(std::uint32_t base) {
        LimbPower step{1, 0};
        while (std::uint64_t{step.power} * base <= UINT32_MAX) {
            step.power *= base;
            ++step.count;
        }
        return step;
    }

    void Trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) {
            --size_;
        }
    }

    std::array<std::uint32_t, kCapacity> limbs_;
    std::size_t size_;
};

} // namespace buckling
