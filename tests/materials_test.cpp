// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/buckling.h"
#include "tests/warning_texts.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using warning_texts::kMaterials;
using warning_texts::kModuli;

// Holds the core's material table to fixed expectations: each row's list text, its modulus text
// and the number read back from that text must agree, and an index outside the table must give no
// modulus text.
struct MaterialRow {
    std::string_view name;
    std::string_view modulusText;
    double modulus; // MPa
};

TEST(Materials, ListTextsAndModulusTextsReadBackAsTheirModulus) {
    const std::vector<MaterialRow> expected{
        {kMaterials[0], kModuli[0], 200000},
        {kMaterials[1], kModuli[1], 68000},
        {kMaterials[2], kModuli[2], 100000},
        {kMaterials[3], kModuli[3], 120000},
    };
    // Stops the test on a mismatch, because the loop runs to MaterialCount and would index past
    // the end of a shorter vector.
    ASSERT_EQ(static_cast<int>(expected.size()), buckling::MaterialCount);
    for (int i = 0; i < buckling::MaterialCount; ++i) {
        [&] { // a failed row ends only itself
            EXPECT_EQ(buckling::MaterialListText(i), expected[i].name) << "row " << i;
            const auto text = buckling::MaterialModulusText(i);
            // Leaves the lambda when there is no text, so the dereferences below never touch an
            // empty optional.
            ASSERT_TRUE(text.has_value()) << "row " << i;
            EXPECT_EQ(*text, expected[i].modulusText) << "row " << i;
            // Exact comparison works here because a double holds these whole numbers without
            // rounding.
            EXPECT_EQ(buckling::ReadNumber(*text), expected[i].modulus) << "row " << i;
        }();
    }
}

TEST(Materials, NoRowMeansNoTextRatherThanAnEmptyOne) {
    // With four rows, -1 and 4 are the nearest indexes outside the valid 0 to 3.
    for (int index : {-1, buckling::MaterialCount, -100, 1000}) {
        EXPECT_FALSE(buckling::MaterialModulusText(index).has_value()) << "index " << index;
    }
}

} // namespace
