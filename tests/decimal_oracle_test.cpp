// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The core's decimal code against MPFR's: the exact decimal value of a double, and its
// rounding to decimals and to significant digits, ties to even on the exact value, for the
// halves, the values just off a half, and the largest and smallest doubles.
#include "core/buckling.h"
#include "core/decimal.h"
#include "tests/double_bits.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

using buckling::Decimal;

// The double exactly, as MPFR holds it.
struct Exact {
    explicit Exact(double x, mpfr_prec_t precision = 4000) {
        mpfr_init2(value, precision);
        mpfr_set_d(value, x, MPFR_RNDN);
    }
    ~Exact() { mpfr_clear(value); }
    Exact(const Exact&) = delete;
    Exact& operator=(const Exact&) = delete;
    mpfr_t value;
};

// `count` significant digits of v rounded to nearest, ties to even, as digits * 10^exponent.
Decimal MpfrDigits(mpfr_srcptr v, int count) {
    if (mpfr_zero_p(v)) {
        return {};
    }
    mpfr_exp_t exponent = 0;
    char* text =
        mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(count), v, MPFR_RNDN);
    Decimal out{text, static_cast<int>(exponent) - count};
    mpfr_free_str(text);
    return out;
}

// x's exact digits, trailing zeros dropped.
Decimal MpfrExact(double x) {
    const Exact e(x);
    Decimal d = MpfrDigits(e.value, 800); // every double ends within 767 digits
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

// x rounded to `places` decimals, written with a point.
std::string MpfrPlaces(double x, int places) {
    Exact scaled(x);
    mpfr_mul_ui(scaled.value, scaled.value, 1, MPFR_RNDN);
    for (int i = 0; i < places; ++i) {
        mpfr_mul_ui(scaled.value, scaled.value, 10, MPFR_RNDN); // exact at 4000 bits
    }
    mpfr_rint(scaled.value, scaled.value, MPFR_RNDN); // to the nearest integer, ties to even
    std::string integer = "0";
    if (!mpfr_zero_p(scaled.value)) {
        mpfr_exp_t exponent = 0;
        char* text = mpfr_get_str(nullptr, &exponent, 10, 400, scaled.value, MPFR_RNDN);
        integer = std::string(text).substr(0, static_cast<std::size_t>(exponent));
        mpfr_free_str(text);
    }
    if (places == 0) {
        return integer;
    }
    if (integer.size() <= static_cast<std::size_t>(places)) {
        integer.insert(0, static_cast<std::size_t>(places) + 1 - integer.size(), '0');
    }
    integer.insert(integer.size() - static_cast<std::size_t>(places), ".");
    return integer;
}

using double_bits::Hex;

const std::vector<double> kValues{
    // halves exact in binary
    0.25,
    0.75,
    1.25,
    2.5,
    0.125,
    0.375,
    12.5,
    1.5,
    0.5,
    1234.5,
    0.0625,
    89385.25,
    // near halves: the double lies just above or below the half that was typed
    0.05,
    0.15,
    0.35,
    0.45,
    0.55,
    0.65,
    0.85,
    0.95,
    1.05,
    2.675,
    1.005,
    0.0005,
    9.95,
    99.95,
    // everyday values
    0,
    1,
    9.96,
    0.46,
    89385.282,
    706.8583470577035,
    16.00781059358212,
    124.9390,
    2023.15,
    // large: where doubles stop holding every integer, and the range's end
    1e15,
    1e16,
    1e22,
    1e23,
    9007199254740991.0,
    9007199254740992.0,
    9007199254740994.0,
    0x1p1023,
    1.797e308,
    std::numeric_limits<double>::max(),
    // tiny: the smallest normal, the subnormals, the smallest of all
    std::numeric_limits<double>::min(),
    2.225073858507201e-308,
    1e-310,
    4.9406564584124654e-324,
    1e-300,
    3e-7,
};

TEST(DecimalOracle, ExpandsEveryDoubleExactly) {
    for (const double x : kValues) {
        const Decimal ours = buckling::ExactDecimal(x);
        const Decimal exact = MpfrExact(x);
        EXPECT_EQ(ours.digits, exact.digits) << Hex(x);
        EXPECT_EQ(ours.exponent, exact.exponent) << Hex(x);
    }
}

TEST(DecimalOracle, RoundsToDecimalsAsTheExactValueRounds) {
    for (const double x : kValues) {
        for (const int places : {0, 1, 2, 3, 6}) {
            const std::string ours = buckling::PlainText(
                buckling::RoundToPlaces(buckling::ExactDecimal(x), places), places, ".");
            EXPECT_EQ(ours, MpfrPlaces(x, places)) << Hex(x) << " to " << places << " places";
        }
    }
}

TEST(DecimalOracle, RoundsToSignificantDigitsAsTheExactValueRounds) {
    for (const double x : kValues) {
        const Exact e(x);
        for (const int count : {1, 2, 4, 6, 17}) {
            const Decimal ours = buckling::RoundToSignificant(buckling::ExactDecimal(x), count);
            const Decimal exact = MpfrDigits(e.value, count);
            EXPECT_EQ(ours.digits, exact.digits) << Hex(x) << " to " << count << " digits";
            EXPECT_EQ(ours.exponent, exact.exponent) << Hex(x) << " to " << count << " digits";
        }
    }
}

// The result box's text is the one-decimal rounding, the integer digits left out for 0.
TEST(DecimalOracle, ResultTextIsTheExactValueToOneDecimal) {
    for (const double x : kValues) {
        std::string expected = MpfrPlaces(x, 1);
        if (expected.rfind("0.", 0) == 0) {
            expected.erase(0, 1);
        }
        EXPECT_EQ(buckling::FormatResult(x, "."), expected) << Hex(x);
    }
}

} // namespace
