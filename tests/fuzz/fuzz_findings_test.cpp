// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Faults the fuzz targets led to, kept as plain tests so that every build checks them,
// not only the clang build that runs the fuzzers.
#include "core/buckling.h"
#include "tests/warning_texts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

using buckling::CalcCriticalLoad;
using buckling::CalcInput;
using buckling::CalcResult;
using buckling::CalcWarning;
using buckling::ReadNumber;
using buckling::SectionKind;

using warning_texts::kWallTooThick;
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();

struct WallCase {
    std::string diameter, thickness;
    double diameterValue, thicknessValue; // what the texts read as
    bool tooThick;
};

// Halving a subnormal diameter with an odd last bit rounds it up, so a check against
// D / 2 let a wall a hair past the radius through and showed a load.
TEST(FuzzFindings, WallCheckIsExactForSubnormalAndHugeSizes) {
    const std::vector<WallCase> cases{
        {"1.5e-323", "1e-323", 3 * kTiniest, 2 * kTiniest, true},
        {"3.5e-323", "2e-323", 7 * kTiniest, 4 * kTiniest, true},
        {"2e-323", "1e-323", 4 * kTiniest, 2 * kTiniest, false}, // exactly the radius
        {"1.5e-323", "5e-324", 3 * kTiniest, kTiniest, false},
        // Twice the thickness overflows: still past any diameter.
        {"1e999", "1e999", std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("D " + c.diameter + ", s " + c.thickness);
        ASSERT_EQ(ReadNumber(c.diameter), c.diameterValue);
        ASSERT_EQ(ReadNumber(c.thickness), c.thicknessValue);
        const auto outcome = CalcCriticalLoad(
            CalcInput{SectionKind::Tube, c.diameter, c.thickness, "2e+5", "1", 0}, ".");
        if (c.tooThick) {
            const auto* warning = std::get_if<CalcWarning>(&outcome);
            ASSERT_NE(warning, nullptr) << "gave " << std::get<CalcResult>(outcome).value;
            EXPECT_EQ(warning->text, kWallTooThick);
        } else {
            EXPECT_TRUE(std::holds_alternative<CalcResult>(outcome))
                << std::get<CalcWarning>(outcome).text;
        }
    }
}

} // namespace
