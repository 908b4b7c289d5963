// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/buckling.h"

#include <array>

namespace buckling {
namespace {

struct Material {
    std::string_view name;
    // Kept as text in exponent form: it is what the user sees in the modulus box,
    // and ReadNumber reads it back.
    std::string_view modulus; // Young's modulus, MPa
};

constexpr auto kMaterials = std::to_array<Material>({
    {"Сталь", "2e+5"},
    {"Алюминий", "6.8e+4"},
    {"Медь", "1e+5"},
    {"Титан", "1.2e+5"},
});
// The list shows MaterialCount rows: each one needs its name and modulus.
static_assert(kMaterials.size() == MaterialCount);

bool IsMaterial(int index) {
    return index >= 0 && index < MaterialCount;
}

} // namespace

std::string_view MaterialListText(int index) {
    return kMaterials.at(index).name;
}

std::optional<std::string_view> MaterialModulusText(int index) {
    if (!IsMaterial(index)) {
        return std::nullopt;
    }
    return kMaterials[index].modulus;
}

} // namespace buckling
