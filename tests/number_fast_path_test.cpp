// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// ReadNumber takes a shortcut for short numbers (a multiplication or division by an exact
// power of ten); it must round exactly as the full conversion does. The C library's strtod
// rounds correctly, so on texts both read alike the two must agree to the last bit.
#include "core/buckling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// A number with `digits` significant digits, the point after `point` of them, and an
// exponent: "1234.5678e-13".
std::string Number(std::uint64_t integer, int point, int exponent) {
    std::string digits = std::to_string(integer);
    if (point >= 0 && point <= static_cast<int>(digits.size())) {
        digits.insert(digits.begin() + point, '.');
    }
    return digits + "e" + std::to_string(exponent);
}

void ExpectSameAsStrtod(const std::string& text) {
    const double expected = std::strtod(text.c_str(), nullptr);
    EXPECT_EQ(buckling::ReadNumber(text), expected) << text;
    EXPECT_EQ(buckling::ReadNumber("-" + text), -expected) << "-" << text;
    // A separator of two bytes in place of the point moves no digit.
    const std::string arabic = "\xD9\xAB";
    std::string withArabic = text;
    if (const std::size_t point = withArabic.find('.'); point != std::string::npos) {
        withArabic.replace(point, 1, arabic);
    }
    EXPECT_EQ(buckling::ReadNumber(withArabic, arabic), expected) << text << " with U+066B";
}

TEST(ReadNumberShortcut, RoundsAsTheFullConversionAtTheEdgesOfTheShortcut) {
    const std::uint64_t kEdges[] = {1,
                                    9,
                                    999'999'999'999'999,   // 15 digits: the longest shortcut
                                    1'000'000'000'000'000, // 16 digits: the full conversion
                                    9'007'199'254'740'993, // 2^53 + 1, not a double
                                    123'456'789'012'345};
    for (const std::uint64_t integer : kEdges) {
        for (int exponent = -45; exponent <= 45; ++exponent) {
            ExpectSameAsStrtod(Number(integer, -1, exponent));
            ExpectSameAsStrtod(Number(integer, 1, exponent));
        }
    }
}

TEST(ReadNumberShortcut, RoundsAsTheFullConversionOnManyShortNumbers) {
    std::mt19937_64 random(20040330); // fixed: a failure names its text and repeats
    for (int i = 0; i < 200'000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        std::uint64_t limit = 1;
        for (int d = 0; d < digits; ++d) {
            limit *= 10;
        }
        const std::uint64_t integer = random() % limit;
        const int point = static_cast<int>(random() % (digits + 2)) - 1;
        const int exponent = static_cast<int>(random() % 81) - 40;
        ExpectSameAsStrtod(Number(integer, point, exponent));
        if (HasFailure()) {
            break;
        }
    }
}

} // namespace
