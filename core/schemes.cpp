// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/buckling.h"

#include <array>

namespace buckling {
namespace {

struct Scheme {
    double coefficient; // effective-length coefficient mu, dimensionless
    LoadKind load;
    Supports supports;
};

using enum Support;

// Index = scheme number = scheme button.
constexpr auto kSchemes = std::to_array<Scheme>({
    {1.0, LoadKind::Force, {Pinned, Pinned}},
    {0.725, LoadKind::Distributed, {Pinned, Pinned}},
    {2.0, LoadKind::Force, {Fixed, Free}},
    {1.12, LoadKind::Distributed, {Fixed, Free}},
    {0.5, LoadKind::Force, {Fixed, Guided}},
    {0.365, LoadKind::Distributed, {Fixed, Fixed}},
    {0.7, LoadKind::Force, {Fixed, Pinned}},
    {0.433, LoadKind::Distributed, {Fixed, Pinned}},
    {0.576, LoadKind::Distributed, {Pinned, Fixed}},
    {0.5, LoadKind::Force, {Pinned, Pinned, true}},
});
// A scheme without its row would have no supports and a coefficient of 0.
static_assert(kSchemes.size() == SchemeCount);

} // namespace

double SchemeCoefficient(int scheme) {
    return kSchemes.at(scheme).coefficient;
}

LoadKind SchemeLoadKind(int scheme) {
    return kSchemes.at(scheme).load;
}

Supports SchemeSupports(int scheme) {
    return kSchemes.at(scheme).supports;
}

} // namespace buckling
