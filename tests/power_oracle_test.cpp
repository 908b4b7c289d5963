// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The fourth power against MPFR, which rounds the exact power once with the double's
// precision and exponent range, subnormals included.
#include "core/powers.h"
#include "tests/double_bits.h"
#include "tests/fourth_power_cases.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

double ExactFourthPower(double x) {
    mpfr_set_emin(-1073); // a double's subnormal range, as MPFR counts exponents
    mpfr_set_emax(1024);
    mpfr_t value;
    mpfr_init2(value, 53);
    mpfr_set_d(value, x, MPFR_RNDN); // exact: 53 bits hold any double
    const int rounded = mpfr_pow_ui(value, value, 4, MPFR_RNDN);
    mpfr_subnormalize(value, rounded, MPFR_RNDN);
    const double power = mpfr_get_d(value, MPFR_RNDN);
    mpfr_clear(value);
    return power;
}

using double_bits::Bits;
using double_bits::Hex;

TEST(FourthPowerOracle, AgreesWithTheTable) {
    for (const auto& [x, power] : fourth_power_cases::kCases) {
        EXPECT_EQ(Bits(ExactFourthPower(x)), Bits(power)) << Hex(x);
    }
}

// Doubles with a random significand in each region where the rounding is hard or the
// range ends.
struct Region {
    const char* name;
    double (*draw)(std::mt19937_64&);
};

double Significand(std::mt19937_64& random) { // in [1, 2)
    return 1 + std::ldexp(static_cast<double>(random() >> 11), -53);
}

const Region kRegions[] = {
    // 1 - (d/D)^4 of a thin wall: d/D just below 1
    {"near 1",
     [](std::mt19937_64& r) {
         return 1 - std::ldexp(static_cast<double>(r() >> 11), -53 - static_cast<int>(r() % 40));
     }},
    {"anywhere",
     [](std::mt19937_64& r) {
         const std::uint64_t exponent = r() % 2046 + 1;
         return std::bit_cast<double>((exponent << 52) | (r() >> 12));
     }},
    // x^4 just below or past the largest double
    {"overflow",
     [](std::mt19937_64& r) {
         return std::ldexp(Significand(r), 253 + static_cast<int>(r() % 3));
     }},
    // x^4 a small normal, a subnormal or 0
    {"underflow",
     [](std::mt19937_64& r) {
         return std::ldexp(Significand(r), -256 - static_cast<int>(r() % 15));
     }},
    {"subnormal x",
     [](std::mt19937_64& r) { return std::bit_cast<double>(r() >> (12 + r() % 52)); }},
};

TEST(FourthPowerOracle, AgreesOnRandomDoublesOfEveryRegion) {
    std::mt19937_64 random(20261221);
    for (const auto& [name, draw] : kRegions) {
        int misses = 0;
        for (int i = 0; i < 200'000 && misses < 5; ++i) {
            const double x = draw(random);
            const double power = buckling::FourthPower(x);
            const double exact = ExactFourthPower(x);
            if (Bits(power) != Bits(exact)) {
                ADD_FAILURE() << name << ": " << Hex(x) << "^4 gave " << Hex(power) << ", not "
                              << Hex(exact);
                ++misses;
            }
        }
    }
}

} // namespace
