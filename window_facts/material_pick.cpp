// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "window_facts/material_pick.h"

#include "core/buckling.h"
#include "window_facts/texts.h"

namespace material_pick {

std::optional<Fill> FillFor(int row) {
    const std::optional<std::string_view> modulus = buckling::MaterialModulusText(row);
    if (!modulus) {
        return std::nullopt;
    }
    return Fill{*modulus, texts::SpokenModulus(buckling::MaterialListText(row), *modulus)};
}

} // namespace material_pick
