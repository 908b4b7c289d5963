// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using buckling::FormatResult;
using buckling::ReadNumber;

constexpr double kLargest = std::numeric_limits<double>::max();

// Shows control characters and long texts readably in failure messages.
std::string Shown(const std::string& text) {
    std::string out;
    for (unsigned char c : text.substr(0, 60)) {
        if (c < 32) {
            out += "\\x" + std::to_string(c);
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > 60) {
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return '"' + out + '"';
}

struct ReadCase {
    std::string text;
    double expected;
};

void ExpectReads(const std::vector<ReadCase>& cases) {
    for (const auto& [text, expected] : cases) {
        const double value = ReadNumber(text);
        EXPECT_EQ(value, expected) << "text " << Shown(text);
        EXPECT_EQ(std::signbit(value), std::signbit(expected)) << "sign of " << Shown(text);
    }
}

TEST(ReadNumber, ReadsTheLeadingNumberOfTheText) {
    ExpectReads({
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {".5", 0.5},
        {"5.", 5},
        {"-.5", -0.5},
        {"-3", -3},
        {"+3", 3},
        {"2e+5", 200000},
        {"6.8e+4", 68000},
        {"1.2e+5", 120000},
        {"1E3", 1000},
        {"2.5e-3", 0.0025},
        {"1e2.5", 100},
        {"e5", 0},
        {".e5", 0},
        {".", 0},
        {"-", 0},
        {"--5", 0},
        {"+-5", 0},
        {"2,5", 2},
        {"1,5e3", 1},
        {"1.5.2", 1.5},
        {"2\xD0\xB5+5", 200000}, // the Cyrillic "е" a Russian keyboard layout gives
        {"1\xD0\x95-3", 0.001},  // and its capital
        {"007", 7},
        {"0.000125", 0.000125},
        {"-0", -0.0},
        {"0.1", 0.1},
        {"inf", 0},
        {"nan", 0},
        {"0x10", 0},
    });
}

TEST(ReadNumber, DropsSpacesTabsAndLineFeedsEverywhere) {
    ExpectReads({
        {"200 000", 200000},
        {"1e5", 100000},
        {"100000", 100000},
        {"1 00 000", 100000},
        {"  \t\n 42 \n", 42},
        {"- 1 . 5 e + 2", -150},
        {"1\r2", 1}, // a carriage return ends the number
        {"1\xC2\xA0"
         "2",
         1}, // so does a no-break space
        {"\r5", 0},
    });
}

TEST(ReadNumber, ExponentLetterWithoutDigitsEndsTheNumber) {
    ExpectReads({{"2e", 2}, {"2e+", 2}, {"2E-", 2}, {"2ex", 2}, {"-1.5e", -1.5}, {"2\xD0\xB5", 2}});
}

struct SeparatorCase {
    std::string text;
    std::string separator;
    double expected;
};

constexpr const char* kArabic = "\xD9\xAB";  // the Arabic decimal separator, two bytes
constexpr const char* kSmallIe = "\xD0\xB5"; // Cyrillic "е"
constexpr const char* kNoBreakSpace = "\xC2\xA0";

// A number has at most one decimal mark, the point or the locale's separator; the
// second ends it. A separator that could be part of a number is not taken.
TEST(ReadNumber, TakesThePointOrTheLocalesDecimalSeparator) {
    const std::string ie = kSmallIe;
    const std::string ar = kArabic;
    const std::vector<SeparatorCase> cases{
        // Under a comma locale: what the program writes reads back.
        {"4,5", ",", 4.5},
        {"0,5", ",", 0.5},
        {"2000,5", ",", 2000.5},
        {"89385,3", ",", 89385.3},
        {",5", ",", 0.5},
        {"-,5", ",", -0.5},
        {",0", ",", 0},
        {"1,5e3", ",", 1500},
        {"1,5" + ie + "3", ",", 1500},
        {"1,5,2", ",", 1.5},
        {"1,5.2", ",", 1.5},
        {"1.5,2", ",", 1.5},
        {"4.5", ",", 4.5},
        {"2" + ie + "+5", ",", 200000},
        {" 4 , 5 ", ",", 4.5},
        {",", ",", 0},
        {",e5", ",", 0},
        {"4," + std::string(kNoBreakSpace) + "5", ",", 4},
        {"1" + std::string(kNoBreakSpace) + "000,5", ",", 1}, // the group separator ends it
        {"0,1", ",", 0.1},
        {"1" + std::string(1 << 20, ','), ",", 1},
        {std::string(1 << 20, ','), ",", 0},
        // Under a point locale nothing changes.
        {"2,5", ".", 2},
        {"4,5", ".", 4},
        {",5", ".", 0},
        {"-,5", ".", 0},
        {"1,5e3", ".", 1},
        {"1,5.2", ".", 1},
        {"1.5,2", ".", 1.5},
        {"1.5.2", ".", 1.5},
        {"2" + ie + "+5", ".", 200000},
        // A separator of two bytes, as any other.
        {"4" + ar + "5", ar, 4.5},
        {ar + "5", ar, 0.5},
        {"-" + ar + "5", ar, -0.5},
        {"1" + ar + "5e3", ar, 1500},
        {"1" + ar + "5" + ar + "2", ar, 1.5},
        {"1" + ar + "5.2", ar, 1.5},
        {"1.5" + ar + "2", ar, 1.5},
        {"2,5", ar, 2},
        {"2" + ie + "+5", ar, 200000},
        {"1\xD9"
         "5",
         ar, 1}, // half of the separator is no mark
        {"1" + std::string(1 << 20, '\xD9'), ar, 1},
        // A separator that begins with a point is still one mark, and the point beside it.
        {"1.x5", ".x", 1.5},
        {"1.5", ".x", 1.5},
        {"1.x5.x2", ".x", 1.5},
        // Separators that could be read as part of a number: the point alone serves.
        {"2,5", "", 2},
        {"1.5", "", 1.5},
        {"105", "0", 105},
        {"1-5", "-", 1},
        {"1+5", "+", 1},
        {"1 5", " ", 15},
        {"1e5", "e", 100000},
        {"1E5", "E", 100000},
        {"1" + ie + "5", ie, 100000},
        {"1,05", ",0", 1},
        {"1,-5", ",-", 1},
        {"1," + ie + "5", "," + ie, 1},
        {"1" + ie + "5", "\xD0", 100000}, // half of the letter does not take the letter
    };
    for (const auto& [text, separator, expected] : cases) {
        const double value = ReadNumber(text, separator);
        EXPECT_EQ(value, expected) << "text " << Shown(text) << ", separator " << Shown(separator);
        EXPECT_EQ(std::signbit(value), std::signbit(expected))
            << "sign of " << Shown(text) << ", separator " << Shown(separator);
    }
}

TEST(ReadNumber, IsCorrectlyRounded) {
    // The exact midpoint between 1 and the next double rounds to even...
    const std::string midpoint = "1.00000000000000011102230246251565404236316680908203125";
    // ...but anything above it, however far down the digits, rounds up.
    const std::string aboveMidpoint = midpoint + std::string(1000, '0') + "1";
    const double next = std::nextafter(1.0, 2.0);
    ExpectReads({
        {midpoint, 1.0},
        {midpoint + std::string(1000, '0'), 1.0},
        {aboveMidpoint, next},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"1.7976931348623157e308", kLargest},
        {"0." + std::string(500, '0') + "1e501", 1},
        {std::string(500, '0') + "1e-300", 1e-300},
    });
}

TEST(ReadNumber, OutOfRangeClampsToTheLargestDoubleOrZero) {
    ExpectReads({
        {"1e999", kLargest},
        {"-1e999", -kLargest},
        {"1.8e308", kLargest},
        {std::string(400, '9'), kLargest},
        {"-" + std::string(400, '1'), -kLargest},
        {"1e99999999999999999999999999", kLargest},
        {"0e99999999999999999999999999", 0},
        {"1e-999", 0},
        {"-1e-999", -0.0},
        {"1e-99999999999999999999999999", 0},
        {"0." + std::string(400, '0') + "1", 0},
    });
}

TEST(ReadNumber, HandlesMegabyteTexts) {
    const std::string ones(1 << 20, '1');
    const std::string spaces(1 << 20, ' ');
    ExpectReads({
        {ones, kLargest},
        {"0." + std::string(1 << 20, '0') + "1e1048577", 1},
        {"1" + spaces + "2", 12},
        {spaces, 0},
        {std::string(1 << 20, '.'), 0},
        {"1" + std::string(1 << 20, 'e'), 1},
    });
}

struct LeadingCase {
    std::string text;
    std::string separator;
    double value;
    std::size_t used; // bytes up to the number's last character
};

TEST(ReadLeadingNumber, TellsWhereTheNumberEnds) {
    const std::vector<LeadingCase> cases{
        {"2,000", ".", 2, 1}, // a comma under a point locale ends the number
        {"12abc", ",", 12, 2},
        {"4.5", ",", 4.5, 3}, // the point is read beside the locale's comma
        {"4,5", ",", 4.5, 3},
        {" 12 \t\n", ",", 12, 3}, // blanks after the number are not counted
        {"1 000", ",", 1000, 5},  // blanks within it are
        {"2e+5", ",", 2e5, 4},
        {"5\xD0\xB5"
         "3 m",
         ",", 5000, 4},    // the Cyrillic exponent letter, two bytes
        {"5e", ",", 5, 1}, // a letter without digits is not part of it
        {"5e+x", ",", 5, 1},
        {"5.", ",", 5, 2},
        {"1,2,3", ",", 1.2, 3}, // a second mark ends it
        {"1\xD9\xAB"
         "5",
         "\xD9\xAB", 1.5, 4},
        {"abc", ",", 0, 0},
        {"-", ",", 0, 0},
        {"", ",", 0, 0},
        {"-7x", ",", -7, 2},
    };
    for (const auto& [text, separator, value, used] : cases) {
        const buckling::NumberRead read = buckling::ReadLeadingNumber(text, separator);
        EXPECT_EQ(read.value, value) << Shown(text);
        EXPECT_EQ(read.used, used) << Shown(text);
        EXPECT_EQ(read.value, ReadNumber(text, separator)) << Shown(text);
    }
}

struct FormatCase {
    double value;
    std::string pointText; // the text with "." as separator
};

TEST(FormatResult, WritesOneDecimalWithTheGivenSeparator) {
    const std::vector<FormatCase> cases{
        {89385.282, "89385.3"},
        {12, "12.0"},
        {0.46, ".5"},
        {0.00000987, ".0"},
        {0, ".0"},
        {-0.0, ".0"},
        {0.05, ".1"},   // 0.05 is stored slightly above a half of 0.1
        {0.25, ".2"},   // an exact half rounds to even
        {0.95, ".9"},   // stored slightly below 0.95
        {9.96, "10.0"}, // rounding carries into the integer digits
        {1234567.0, "1234567.0"},
        {1e20, "100000000000000000000.0"},
    };
    for (const std::string separator : {".", ",", "\xD9\xAB" /* Arabic decimal separator */}) {
        for (const auto& [value, pointText] : cases) {
            std::string expected = pointText;
            expected.replace(expected.find('.'), 1, separator);
            EXPECT_EQ(FormatResult(value, separator), expected)
                << "value " << value << ", separator " << separator;
        }
    }
}

TEST(FormatResult, WritesEveryDigitOfTheLargestDouble) {
    const std::string text = FormatResult(kLargest, ",");
    EXPECT_EQ(text.size(), 311u);
    EXPECT_EQ(text.substr(0, 17), "17976931348623157");
    EXPECT_EQ(text.substr(309), ",0");
}

} // namespace
