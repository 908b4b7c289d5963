// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The reader's exact decimal-to-double conversion against MPFR, which rounds the decimal
// value once with the double's precision and exponent range, subnormals included: the
// midpoints between doubles, the ends of the range, texts of 17 and more digits; and
// against the C++ library's from_chars on a million seeded texts near and between doubles.
#include "core/buckling.h"
#include "tests/double_bits.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

// The nearest double to the text's exact value; past the range the largest double, as the
// reader clamps (never infinity).
double MpfrNearest(const std::string& text) {
    mpfr_set_emin(-1073); // a double's subnormal range, as MPFR counts exponents
    mpfr_set_emax(1024);
    mpfr_t value;
    mpfr_init2(value, 53);
    const int rounded = mpfr_strtofr(value, text.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(value, rounded, MPFR_RNDN);
    double nearest = mpfr_get_d(value, MPFR_RNDN);
    mpfr_clear(value);
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    if (std::isinf(nearest)) {
        nearest = std::copysign(kLargest, nearest);
    }
    return nearest;
}

// The exact decimal expansion of the midpoint between x and the next double up (x finite,
// positive or zero): a long double holds it exactly, and printf writes it out exactly.
std::string ExactMidpoint(double x) {
    const long double mid =
        (static_cast<long double>(x) + std::nextafter(x, std::numeric_limits<double>::infinity())) /
        2;
    std::vector<char> text(1200);
    std::snprintf(text.data(), text.size(), "%.1100Le", mid);
    std::string s = text.data();
    const std::size_t e = s.find('e');
    std::size_t last = s.find_last_not_of('0', e - 1);
    if (s[last] == '.') {
        --last;
    }
    return s.substr(0, last + 1) + s.substr(e);
}

using double_bits::Bits;
using double_bits::Hex;

std::string Repeat(char c, int count) {
    return std::string(static_cast<std::size_t>(count), c);
}

std::vector<std::string> HardTexts() {
    const double smallest = std::numeric_limits<double>::denorm_min();
    const double smallestNormal = std::numeric_limits<double>::min();
    std::vector<std::string> texts = {
        // around half the smallest subnormal (2^-1075 = 2.4703282292062327208...e-324)
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "1e-324",
        "3e-324",
        "5e-324",
        "4.9406564584124654e-324",
        "7.4109846876186981e-324",
        "7.4109846876186982e-324",
        "1e-330",
        "1e-400",
        "0." + Repeat('0', 323) + "247032822920623272088",
        // the end of the subnormals and the smallest normal
        "2.2250738585072011e-308",
        "2.2250738585072012e-308",
        "2.2250738585072014e-308",
        "2.225073858507201136057409796709131975934819546351645648e-308",
        // the top of the range: the largest double, the midpoint past it, overflow
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "1e308",
        "1e309",
        "1e310",
        "9.9e309",
        "179769313486231580793728971405301e276",
        "1" + Repeat('0', 308),
        "1" + Repeat('0', 309),
        // ties between two doubles, and the values just off them
        "9007199254740993",
        "9007199254740995",
        "9007199254740993.0000000000000000000001",
        "9007199254740992.9999999999999999999999",
        "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124",
        "1.00000000000000011102230246251565404236316680908203126",
        "1.00000000000000033306690738754696212708950042724609375",
        // 17 and more digits
        "0.1000000000000000055511151231257827021181583404541015625",
        "0.30000000000000004",
        "123456789012345678901234567890",
        "3.14159265358979323846264338327950288",
        "8.98846567431157953864652595394512366e307",
        "4.35679794972681e-307",
        "2.4e-3242",
        "12345678901234567890123456789e-350",
        // long strings of digits, past the reader's 800 kept ones
        Repeat('1', 800),
        Repeat('9', 900),
        "0." + Repeat('3', 1000),
        "1" + Repeat('0', 900) + "1e-900",
        Repeat('7', 1200) + "e-1500",
        "0." + Repeat('0', 1000) + Repeat('5', 30) + "e1000",
    };
    for (const double x :
         {0.0, smallest, 2 * smallest, smallestNormal - smallest, smallestNormal, 1.0, 0.1, 1e23,
          9007199254740992.0, kLargest / 2, std::nextafter(kLargest, 0.0)}) {
        const std::string mid = ExactMidpoint(x);
        texts.push_back(mid);
        // a digit far past the midpoint's last one tips it, past the 800 digits read too
        const std::size_t e = mid.find('e');
        for (const int zeros : {1, 100, 1000}) {
            std::string past = mid.substr(0, e);
            if (past.find('.') == std::string::npos) {
                past += '.';
            }
            texts.push_back(past + Repeat('0', zeros) + "1" + mid.substr(e));
        }
    }
    return texts;
}

TEST(ReadingOracle, AgreesWithMpfrOnHardTexts) {
    for (const std::string& text : HardTexts()) {
        const double expected = MpfrNearest(text);
        EXPECT_EQ(Bits(buckling::ReadNumber(text)), Bits(expected))
            << text.substr(0, 80) << " (" << text.size() << " characters): " << Hex(expected);
        EXPECT_EQ(Bits(buckling::ReadNumber("-" + text)), Bits(-expected))
            << "-" << text.substr(0, 80);
    }
}

// What from_chars reads, or for a text it cannot hold in a double, what MPFR does.
double LibraryNearest(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : MpfrNearest(text);
}

std::string RandomDigits(std::mt19937_64& random, int count) {
    std::string digits(static_cast<std::size_t>(count), '0');
    for (char& d : digits) {
        d = static_cast<char>('0' + random() % 10);
    }
    if (digits[0] == '0') {
        digits[0] = '1';
    }
    return digits;
}

double RandomDouble(std::mt19937_64& random) {
    double x = 0.0;
    do {
        x = std::bit_cast<double>(random() >> 1);
    } while (!std::isfinite(x));
    return x;
}

// Texts of every kind the slow path reads: random digits at every scale, doubles written to
// 17 to 25 digits, the midpoints between doubles (exact, and cut to 18 to 30 digits).
std::string RandomText(std::mt19937_64& random) {
    char text[80];
    switch (random() % 8) {
    case 0:
    case 1: { // 16 to 40 digits, the whole exponent range and past it
        const int count = 16 + static_cast<int>(random() % 25);
        const int exponent = -370 + static_cast<int>(random() % 720);
        return RandomDigits(random, count) + "e" + std::to_string(exponent);
    }
    case 2: { // near the ends of the range
        const int count = 1 + static_cast<int>(random() % 30);
        const int exponent = random() % 2 == 0 ? -345 + static_cast<int>(random() % 40)
                                               : 280 + static_cast<int>(random() % 40);
        return RandomDigits(random, count) + "e" + std::to_string(exponent - count);
    }
    case 3: { // a double to 17 to 25 digits
        std::snprintf(text, sizeof text, "%.*e", 16 + static_cast<int>(random() % 9),
                      RandomDouble(random));
        return text;
    }
    case 4:
    case 5: { // a midpoint cut short: just above or below it
        const double x = RandomDouble(random);
        const long double mid = (static_cast<long double>(x) +
                                 std::nextafter(x, std::numeric_limits<double>::infinity())) /
                                2;
        std::snprintf(text, sizeof text, "%.*Le", 17 + static_cast<int>(random() % 13), mid);
        return text;
    }
    case 6: // a midpoint exactly: a tie
        return random() % 64 == 0 ? ExactMidpoint(RandomDouble(random))
                                  : ExactMidpoint(std::bit_cast<double>(random() >> 12));
    default: { // hundreds of digits
        const int count = 100 + static_cast<int>(random() % 900);
        const int exponent =
            -330 - static_cast<int>(random() % 20) + static_cast<int>(random() % 640) - count;
        return RandomDigits(random, count) + "e" + std::to_string(exponent);
    }
    }
}

TEST(ReadingOracle, AgreesWithFromCharsOnAMillionSeededTexts) {
    std::mt19937_64 random(20270105);
    int failures = 0;
    for (int i = 0; i < 1'000'000 && failures < 20; ++i) {
        const std::string text = RandomText(random);
        const bool negative = random() % 2 == 0;
        const double expected = negative ? -LibraryNearest(text) : LibraryNearest(text);
        const double read = buckling::ReadNumber(negative ? "-" + text : text);
        if (Bits(read) != Bits(expected)) {
            ++failures;
            ADD_FAILURE() << (negative ? "-" : "") << text.substr(0, 100) << ": " << Hex(read)
                          << " for " << Hex(expected);
        }
    }
}

} // namespace
