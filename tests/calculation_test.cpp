// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/buckling.h"
#include "tests/warning_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using buckling::CalcCriticalLoad;
using buckling::CalcInput;
using buckling::CalcResult;
using buckling::CalcWarning;
using buckling::SectionKind;

constexpr SectionKind kTube = SectionKind::Tube;
constexpr SectionKind kArbitrary = SectionKind::Arbitrary;
constexpr SectionKind kNone = SectionKind::None;

// The warnings by name; kTube above is the section kind, not the tests' text.
using warning_texts::kNoDiameter;
using warning_texts::kNoInertia;
using warning_texts::kNoLength;
using warning_texts::kNoModulus;
using warning_texts::kNoSection;
using warning_texts::kNoThickness;
using warning_texts::kOutOfRange;
using warning_texts::kWallTooThick;

// What a result is of: its symbol and unit.
struct Load {
    std::string symbol;
    std::string unit;
};
const Load kForce{warning_texts::kForceSymbol, warning_texts::kForceUnit};
const Load kDistributed{warning_texts::kDistributedSymbol, warning_texts::kDistributedUnit};

std::string Describe(const CalcInput& in) {
    const char* kinds[] = {"none", "tube", "arbitrary"};
    return std::string(kinds[static_cast<int>(in.section)]) + " [" + in.diamInertText + "|" +
           in.thickText + "|" + in.modulusText + "|" + in.lengthText + "] scheme " +
           std::to_string(in.scheme);
}

struct ResultCase {
    CalcInput input;
    std::string value; // with "." as separator
    Load load;
};

TEST(CalcCriticalLoad, WorkedExamples) {
    const std::vector<ResultCase> cases{
        // Tube 50 x 5 of steel, 2 m long.
        {{kTube, "50", "5", "2e+5", "2000", 0}, "89385.3", kForce},
        {{kTube, "50", "5", "2e+5", "2000", 1}, "85027.6", kDistributed},
        {{kTube, "50", "5", "2e+5", "2000", 2}, "22346.3", kForce},
        {{kTube, "50", "5", "2e+5", "2000", 7}, "238374.7", kDistributed},
        // Arbitrary section of aluminium, 1.5 m long.
        {{kArbitrary, "1e6", "", "6.8e+4", "1500", 0}, "298281.4", kForce},
        {{kArbitrary, "1e6", "", "6.8e+4", "1500", 1}, "378319.6", kDistributed},
        // A wall as thick as the radius: a solid bar, I = pi D^4 / 64 = 306796.16.
        {{kTube, "50", "25", "2e+5", "2000", 0}, "151397.8", kForce},
        // A wall so thin that I rounds to 0: a zero load, not a warning.
        {{kTube, "50", "1e-15", "2e+5", "2000", 0}, ".0", kForce},
        // About 9.87e-6 N: no integer digit.
        {{kArbitrary, "1", "", "1", "1000", 0}, ".0", kForce},
        // A thin wall, whose 1 - (d/D)^4 magnifies the last bit of (d/D)^4 into these
        // digits: "...497.5" with glibc's pow on a CPU with FMA.
        {{kTube, "67826", "12", "1.2e+5", "4960", 2}, "17687110060496.1", kForce},
        // The thickness box is not read for an arbitrary section.
        {{kArbitrary, "1e6", "junk", "6.8e+4", "1500", 0}, "298281.4", kForce},
    };
    for (const auto& [input, value, load] : cases) {
        for (const std::string separator : {".", ","}) {
            SCOPED_TRACE("separator \"" + separator + "\", expected " + value);
            std::string expected = value;
            expected.replace(expected.find('.'), 1, separator);
            const auto outcome = CalcCriticalLoad(input, separator);
            const auto* result = std::get_if<CalcResult>(&outcome);
            if (result == nullptr) { // the other rows still run
                ADD_FAILURE() << Describe(input) << ": warned "
                              << std::get<CalcWarning>(outcome).text;
                continue;
            }
            EXPECT_EQ(result->value, expected) << Describe(input);
            EXPECT_EQ(result->symbol, load.symbol) << Describe(input);
            EXPECT_EQ(result->unit, load.unit) << Describe(input);
        }
    }
}

struct SeparatorCase {
    CalcInput input;
    std::string separator;
    std::string value;
};

// Each box is read with the separator the result is written with, beside the point.
// The numbers behind the worked tube: each from its formula, as a reader of the steps
// would check them.
TEST(CalcCriticalLoadNumbers, GivesTheStepsOfTheTube) {
    const double pi = std::acos(-1.0);
    const CalcInput input{kTube, "50", "5abc", "2e+5", "2000", 1};
    const buckling::CalcNumbers n = buckling::CalcCriticalLoadNumbers(input, ",");
    ASSERT_FALSE(n.warning);
    EXPECT_EQ(n.thick.used, 1u); // "abc" was left unread
    EXPECT_EQ(n.diameter, 50);
    EXPECT_EQ(n.thickness, 5);
    EXPECT_EQ(n.inner, 40);
    EXPECT_NEAR(n.inertia, pi * (std::pow(50, 4) - std::pow(40, 4)) / 64, 1e-9);
    EXPECT_NEAR(n.area, pi * (50 * 50 - 40 * 40) / 4, 1e-11);
    EXPECT_EQ(n.mu, 0.725);
    EXPECT_EQ(n.load, buckling::LoadKind::Distributed);
    const double force = pi * pi * 2e5 * n.inertia / std::pow(0.725 * 2000, 2);
    EXPECT_NEAR(n.force, force, force * 1e-14);
    EXPECT_NEAR(n.intensity, force / 2, force * 1e-14); // per metre of a 2 m rod
    // The result box shows the same number.
    EXPECT_EQ(std::get<CalcResult>(CalcCriticalLoad(input, ",")).value,
              buckling::FormatResult(n.intensity, ","));
}

TEST(CalcCriticalLoadNumbers, StopsAtTheFirstFailedCheck) {
    const buckling::CalcNumbers n =
        buckling::CalcCriticalLoadNumbers({kTube, "50", "5", "", "2000", 0}, ",");
    ASSERT_TRUE(n.warning);
    EXPECT_EQ(n.warning->text, kNoModulus);
    EXPECT_GT(n.inertia, 0);
    EXPECT_EQ(n.length.used, 0u); // the length was not reached
    EXPECT_EQ(n.force, 0);
}

TEST(CalcCriticalLoad, ReadsEveryBoxWithTheGivenSeparator) {
    const std::string arabic = "\xD9\xAB";
    const std::string smallIe = "\xD0\xB5"; // Cyrillic
    const std::vector<SeparatorCase> cases{
        {{kTube, "50,5", "5", "2e+5", "2000", 0}, ",", "92373,4"},
        {{kTube, "50", "4,5", "2e+5", "2000", 0}, ",", "82947,6"},
        {{kTube, "50", "4,5", "2e+5", "2000", 0}, ".", "76021.2"}, // a point locale reads 4
        {{kTube, "50", "4" + arabic + "5", "2e+5", "2000", 0}, arabic, "82947" + arabic + "6"},
        {{kTube, "50", "5", "2,1e+5", "2000", 0}, ",", "93854,5"},
        {{kTube, "50", "5", "2" + smallIe + "+5", "2000", 0}, ",", "89385,3"},
        {{kTube, "50", "5", "2" + smallIe + "+5", "2000", 0}, ".", "89385.3"},
        {{kTube, "50", "5", "2e+5", "2000,5", 0}, ",", "89340,6"},
        {{kArbitrary, "1,5e6", "", "6,8e+4", "1500", 0}, ",", "447422,1"},
    };
    for (const auto& [input, separator, value] : cases) {
        const auto outcome = CalcCriticalLoad(input, separator);
        const auto* result = std::get_if<CalcResult>(&outcome);
        if (result == nullptr) { // the other rows still run
            ADD_FAILURE() << Describe(input) << ": warned " << std::get<CalcWarning>(outcome).text;
            continue;
        }
        EXPECT_EQ(result->value, value) << Describe(input) << ", separator " << separator;
    }
}

struct WarningCase {
    CalcInput input;
    std::string warning;
};

TEST(CalcCriticalLoad, WarnsOfTheFirstFailedCheckOnly) {
    const std::vector<WarningCase> cases{
        // No section kind, whatever the boxes hold.
        {{kNone, "50", "5", "2e+5", "2000", 0}, kNoSection},
        {{kNone, "", "", "", "", 9}, kNoSection},
        // Tube: diameter, then thickness, then the wall, before modulus and length.
        {{kTube, "", "", "", "", 0}, kNoDiameter},
        {{kTube, "-50", "5", "2e+5", "2000", 0}, kNoDiameter},
        {{kTube, "abc", "5", "2e+5", "2000", 0}, kNoDiameter},
        {{kTube, "50", "", "", "", 0}, kNoThickness},
        {{kTube, "50", "0", "2e+5", "2000", 0}, kNoThickness},
        {{kTube, "50", "25.01", "", "", 0}, kWallTooThick},
        {{kTube, "50", "25.01", "2e+5", "2000", 3}, kWallTooThick},
        {{kTube, "50", "5", "", "", 0}, kNoModulus},
        {{kTube, "50", "5", "-2e+5", "2000", 0}, kNoModulus},
        {{kTube, "50", "5", "2e+5", "", 0}, kNoLength},
        {{kTube, "50", "5", "2e+5", "-0", 0}, kNoLength},
        // Arbitrary section: inertia, then modulus and length.
        {{kArbitrary, "0", "5", "2e+5", "2000", 0}, kNoInertia},
        {{kArbitrary, "", "", "", "", 0}, kNoInertia},
        {{kArbitrary, "1e6", "", ",5", "", 0}, kNoLength}, // the modulus reads 0.5
        {{kArbitrary, "1e6", "", "-,5", "", 0}, kNoModulus},
        {{kArbitrary, "1e6", "", "2e+5", "e3", 0}, kNoLength},
    };
    for (const auto& [input, warning] : cases) {
        const auto outcome = CalcCriticalLoad(input, ",");
        const auto* shown = std::get_if<CalcWarning>(&outcome);
        if (shown == nullptr) { // the other rows still run
            ADD_FAILURE() << Describe(input) << ": gave a result";
            continue;
        }
        EXPECT_EQ(shown->text, warning) << Describe(input);
    }
}

TEST(CalcCriticalLoad, ValuesBeyondTheDoubleRangeWarnInsteadOfShowingNonsense) {
    const std::vector<CalcInput> cases{
        {kArbitrary, "1e300", "", "1e300", "1000", 0},
        {kArbitrary, "1e300", "", "1e300", "1000", 1},
        {kArbitrary, "1e6", "", "2e+5", "1e-200", 0}, // L^2 rounds to 0
        {kArbitrary, "1e6", "", "2e+5", "1e-200", 1},
        {kArbitrary, "1e6", "", "2e+5", "1e-320", 1}, // so does L / 1000
        {kTube, "1e999", "1", "2e+5", "1000", 0},     // D^4 overflows
        {kTube, "50", "1e-15", "2e+5", "1e-200", 0},  // 0 / 0
        {kArbitrary, "1e999", "", "1e999", "1e999", 5},
    };
    for (const auto& input : cases) {
        const auto outcome = CalcCriticalLoad(input, ".");
        const auto* shown = std::get_if<CalcWarning>(&outcome);
        if (shown == nullptr) { // the other rows still run
            ADD_FAILURE() << Describe(input) << ": showed " << std::get<CalcResult>(outcome).value;
            continue;
        }
        EXPECT_EQ(shown->text, kOutOfRange) << Describe(input);
    }
}

// Every scheme against pi^2 E I / (mu L)^2, and against its own load kind.
TEST(CalcCriticalLoad, EverySchemeFollowsEulersFormula) {
    const double inertia = 4e6, modulus = 2e5, length = 3000;
    const double pi = std::acos(-1.0);
    for (int scheme = 0; scheme < buckling::SchemeCount; ++scheme) {
        const double mu = buckling::SchemeCoefficient(scheme);
        const bool force = buckling::SchemeLoadKind(scheme) == buckling::LoadKind::Force;
        const double euler = pi * pi * modulus * inertia / ((mu * length) * (mu * length));
        const double expected = force ? euler : euler / (length / 1000);
        const auto outcome = CalcCriticalLoad({kArbitrary, "4e6", "", "2e5", "3000", scheme}, ".");
        const auto& result = std::get<CalcResult>(outcome);
        EXPECT_NEAR(buckling::ReadNumber(result.value), expected, 0.05) << "scheme " << scheme;
        const Load& load = force ? kForce : kDistributed;
        EXPECT_EQ(result.symbol, load.symbol) << "scheme " << scheme;
        EXPECT_EQ(result.unit, load.unit) << "scheme " << scheme;
    }
}

TEST(CalcCriticalLoad, SchemesFourAndNineAgree) {
    const CalcInput four{kTube, "60", "4", "1.2e+5", "2500", 4};
    CalcInput nine = four;
    nine.scheme = 9;
    EXPECT_EQ(std::get<CalcResult>(CalcCriticalLoad(four, ".")).value,
              std::get<CalcResult>(CalcCriticalLoad(nine, ".")).value);
}

} // namespace
