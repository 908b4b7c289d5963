// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What a pick in the material list does, in the window and on the web page alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace material_pick {

struct Fill {
    std::string_view modulus; // written into the modulus box, as the core gives it
    std::string spoken;       // then said: the material and the modulus
};

// The fill for list row `row` (0 the first material); none for a row that is no material's,
// as -1 (no row picked): then the pick changes nothing.
std::optional<Fill> FillFor(int row);

} // namespace material_pick
