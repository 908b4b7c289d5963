// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The powers of the calculation, rounded the same way on every machine. A libm's pow()
// differs between platforms and even between CPUs (FMA or not) in the last bit, and the
// tube's 1 - (d/D)^4 magnifies that bit into the printed digits.
#pragma once

namespace buckling {

// x^4 rounded once to the nearest double, ties to even, like a correctly rounded pow():
// subnormal results included, +infinity where the exact value rounds past the largest
// double, NaN for NaN. Exact integer arithmetic: no libm, no dependence on the FPU's mode.
double FourthPower(double x);

// x^2: one product, which IEEE arithmetic rounds correctly on every target.
constexpr double Square(double x) {
    return x * x;
}

} // namespace buckling
