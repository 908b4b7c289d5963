// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/buckling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using buckling::LoadKind;

struct SchemeRow {
    double mu;
    LoadKind load;
};

TEST(Schemes, CoefficientsAndLoadKindsOfTheTenButtons) {
    // The textbook coefficients of the ten schemes, in button order.
    const std::vector<SchemeRow> expected{
        {1, LoadKind::Force},           {0.725, LoadKind::Distributed},
        {2, LoadKind::Force},           {1.12, LoadKind::Distributed},
        {0.5, LoadKind::Force},         {0.365, LoadKind::Distributed},
        {0.7, LoadKind::Force},         {0.433, LoadKind::Distributed},
        {0.576, LoadKind::Distributed}, {0.5, LoadKind::Force},
    };
    ASSERT_EQ(static_cast<int>(expected.size()), buckling::SchemeCount);
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        EXPECT_EQ(buckling::SchemeCoefficient(i), expected[i].mu) << "scheme " << i;
        EXPECT_EQ(buckling::SchemeLoadKind(i), expected[i].load) << "scheme " << i;
    }
}

const char* SupportName(buckling::Support support) {
    switch (support) {
    case buckling::Support::Free:
        return "free";
    case buckling::Support::Pinned:
        return "pinned";
    case buckling::Support::Fixed:
        return "fixed";
    case buckling::Support::Guided:
        return "guided";
    }
    return "?";
}

std::string Describe(const buckling::Supports& s) {
    return std::string("foot ") + SupportName(s.foot) + ", top " + SupportName(s.top) +
           (s.heldAtMidHeight ? ", held at mid-height" : "");
}

TEST(Schemes, SupportsOfTheTenButtons) {
    using enum buckling::Support;
    // The foot and the top of each rod, in button order; only 9 is held halfway up too.
    const std::vector<buckling::Supports> expected{
        {Pinned, Pinned}, {Pinned, Pinned},       {Fixed, Free},   {Fixed, Free},
        {Fixed, Guided},  {Fixed, Fixed},         {Fixed, Pinned}, {Fixed, Pinned},
        {Pinned, Fixed},  {Pinned, Pinned, true},
    };
    ASSERT_EQ(static_cast<int>(expected.size()), buckling::SchemeCount);
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        EXPECT_EQ(Describe(buckling::SchemeSupports(i)), Describe(expected[i])) << "scheme " << i;
    }
}

} // namespace
