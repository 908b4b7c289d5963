// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/buckling.h"

#include <array>

namespace buckling {
namespace {

struct Scheme {
    double coefficient; // effective-length coefficient mu, dimensionless
    LoadKind load;
};

// Index = scheme number = scheme button; ends are lower / upper.
constexpr std::array<Scheme, SchemeCount> kSchemes{{
    {1.0, LoadKind::Force},         // pinned / pinned, held sideways
    {0.725, LoadKind::Distributed}, // pinned / pinned, held sideways
    {2.0, LoadKind::Force},         // fixed / free
    {1.12, LoadKind::Distributed},  // fixed / free
    {0.5, LoadKind::Force},         // fixed / clamped, sliding along the axis
    {0.365, LoadKind::Distributed}, // fixed / fixed
    {0.7, LoadKind::Force},         // fixed / pinned, held sideways
    {0.433, LoadKind::Distributed}, // fixed / pinned, held sideways
    {0.576, LoadKind::Distributed}, // pinned / fixed
    {0.5, LoadKind::Force},         // pinned / pinned, held sideways, with a mid-height support
}};

} // namespace

double SchemeCoefficient(int scheme) {
    return kSchemes.at(scheme).coefficient;
}

LoadKind SchemeLoadKind(int scheme) {
    return kSchemes.at(scheme).load;
}

} // namespace buckling
