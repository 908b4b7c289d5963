// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The result's one decimal, written by the core's own decimal code, against the standard
// library's fixed format, which rounds the exact binary value correctly, ties to even: the
// text the result box showed before the core wrote its own digits.
#include "core/buckling.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace {

// to_chars' fixed text with one decimal, the integer part left out when it is "0".
std::string LibraryText(double value, std::string_view separator) {
    if (value == 0.0) {
        value = 0.0;
    }
    char buffer[400];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1).ptr;
    std::string text(buffer, end);
    const std::size_t point = text.find('.');
    const std::string integer = text.substr(0, point);
    return (integer == "0" ? "" : integer) + std::string(separator) + text.substr(point + 1);
}

TEST(FormatResultAgainstLibrary, WritesTheSameTextForAMillionDoublesOfEveryBinade) {
    std::mt19937_64 random(20270105);
    int misses = 0;
    for (int i = 0; i < 1'000'000 && misses < 5; ++i) {
        // Every biased exponent alike, the subnormals' 0 included; near 1 more often, where
        // the one decimal is what the user reads.
        const std::uint64_t exponent = i % 4 == 0 ? 1023 - 4 + random() % 30 : random() % 2047;
        const double value = std::bit_cast<double>((exponent << 52) | (random() >> 12));
        const std::string separator = i % 2 == 0 ? "." : ",";
        const std::string expected = LibraryText(value, separator);
        const std::string text = buckling::FormatResult(value, separator);
        if (text != expected) {
            ADD_FAILURE() << std::hexfloat << value << ": " << text << ", not " << expected;
            ++misses;
        }
    }
}

} // namespace
