// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// A double as the exactness tests name it in their messages: its hexadecimal form, which
// shows every bit, and its bits.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace double_bits {

inline std::string Hex(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

inline std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

} // namespace double_bits
