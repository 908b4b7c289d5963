// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The calculation's powers, the same bits on every platform the program is built for.
#include "core/powers.h"
#include "tests/double_bits.h"
#include "tests/fourth_power_cases.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

using double_bits::Hex;

TEST(FourthPower, RoundsTheExactPowerOnce) {
    for (const auto& [x, power] : fourth_power_cases::kCases) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(buckling::FourthPower(x)),
                  std::bit_cast<std::uint64_t>(power))
            << Hex(x) << "^4 gave " << Hex(buckling::FourthPower(x)) << ", not " << Hex(power);
        EXPECT_EQ(buckling::FourthPower(-x), power) << "(-" << Hex(x) << ")^4";
    }
}

TEST(FourthPower, KeepsInfinityAndNaN) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(buckling::FourthPower(infinity), infinity);
    EXPECT_EQ(buckling::FourthPower(-infinity), infinity);
    EXPECT_TRUE(std::isnan(buckling::FourthPower(std::numeric_limits<double>::quiet_NaN())));
}

// pi is 4 atan(1) in every formula: the platform's arc tangent must give the double nearest
// pi/4. A volatile argument keeps the compiler from working the call out while building.
TEST(Atan, OfOneIsTheDoubleNearestAQuarterOfPi) {
    volatile double one = 1.0;
    EXPECT_EQ(Hex(std::atan(one)), Hex(0x1.921fb54442d18p-1));
}

} // namespace
