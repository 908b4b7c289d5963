// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Fourth powers rounded once to the nearest double: doubles on which a libm's pow(x, 4)
// misses (glibc with FMA on x86_64, mingw-w64's by up to 2 units in the last place), found
// against an exact oracle, and the edges of the double range. The oracle test checks this
// table's second column too.
#pragma once

#include <array>
#include <limits>

namespace fourth_power_cases {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Case {
    double x;
    double power; // x^4, exact value rounded once to the nearest double
};

inline constexpr std::array kCases{
    // mingw-w64 misses by 2 units: a diameter ratio, the other near the overflow
    Case{0x1.2b599d1660498p-1, 0x1.dea0967a6c94dp-4},
    Case{0x1.9b16fd7671f9dp-1, 0x1.a990e65bffb19p-2},
    Case{0x1.23956d1d8edfp+254, 0x1.aedb5dc2632aap+1016},
    // mingw-w64 misses by 1: thin walls, an ordinary diameter, subnormal results
    Case{0x1.fffff7c55c712p-1, 0x1.ffffdf15728fap-1},
    Case{0x1.ffffffc4f7301p-1, 0x1.ffffff13dcc07p-1},
    Case{0x1.a170c616a7cd8p+15, 0x1.c47aa704f4fp+62},
    Case{0x1.212dfb2fa1905p-256, 0x0.68349e421055p-1022},
    Case{0x1.9fe76b68f7bddp-256, 0x1.bdda8fbebd144p-1022},
    // glibc's FMA pow misses by 1
    Case{0x1.c1e596de5610fp-1, 0x1.313d83de628f3p-1},
    Case{0x1.ffd97f68e4ef1p-1, 0x1.ff660f01fd261p-1},
    Case{0x1.242b81c5a3c94p-19, 0x1.b2551bc1e683dp-76},
    Case{0x1.bf9d2d4d14f26p+255, 0x1.2b1786f6f0769p+1023},
    Case{0x1.5f7717590fd46p-256, 0x0.e360e6a112199p-1022},
    // 9743^4 has 54 bits, its last one set: a tie, kept even
    Case{9743, 0x1.001b5335656ep+53},
    // exact powers
    Case{0, 0},
    Case{1, 1},
    Case{0x1p-2, 0x1p-8},
    Case{50, 6250000},
    // the overflow edge: the largest double below 2^256 has a finite power, 2^256 not
    Case{0x1.fffffffffffffp+255, 0x1.ffffffffffffcp+1023},
    Case{0x1p+256, kInfinity},
    Case{0x1.fffffffffffffp+1023, kInfinity},
    // the underflow edge: the smallest double whose power is not 0
    Case{0x1.306fe0a31b715p-269, 0},
    Case{0x1.306fe0a31b716p-269, 0x0.0000000000001p-1022},
    Case{0x0.0000000000001p-1022, 0},
};

} // namespace fourth_power_cases
