// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/decimal.h"

#include "core/big_integer.h"
#include "core/double_parts.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace buckling {
namespace {

// The decimal digits of n, most significant first, no leading zero.
std::string DigitsOf(Natural n) {
    constexpr std::uint32_t kChunk = 1'000'000'000; // nine digits at a time
    std::string reversed;
    while (!n.IsZero()) {
        // DivideBy leaves the quotient in n and returns the remainder, so chunks arrive least
        // significant first. Nine digits are written even for a small chunk, which keeps inner
        // zeros: 1000000005 gives chunks 5 and 1, reversed "500000000100000000".
        std::uint32_t chunk = n.DivideBy(kChunk);
        for (int i = 0; i < 9; ++i) {
            reversed.push_back(static_cast<char>('0' + chunk % 10));
            chunk /= 10;
        }
    }
    // The top chunk's padding zeros sit at the end of the reversed string; n = 0 leaves it empty.
    while (!reversed.empty() && reversed.back() == '0') {
        reversed.pop_back();
    }
    return {reversed.rbegin(), reversed.rend()};
}

// Rounded to a multiple of 10^unit, ties to even; the result's exponent is `unit`.
Decimal RoundAt(const Decimal& exact, int unit) {
    if (exact.digits.empty()) {
        return {};
    }
    const std::string& digits = exact.digits;
    const long long length = static_cast<long long>(digits.size());
    if (exact.exponent >= unit) {
        return {digits + std::string(static_cast<std::size_t>(exact.exponent - unit), '0'), unit};
    }
    // Number of leading digits that stay: 1234 * 10^-3 at unit -1 keeps 4 - 2 = 2, so "12" stays
    // and '3' decides the rounding.
    const long long kept = length - (static_cast<long long>(unit) - exact.exponent);
    // A count of 0 must still go on, as the value can round up to one unit: 0.07 to tenths becomes
    // 0.1, while 0.05 is a tie and goes to the even 0.
    if (kept < 0) {
        return {}; // below a tenth of the unit: less than half of it
    }
    std::string out = digits.substr(0, static_cast<std::size_t>(kept));
    const char first = digits[static_cast<std::size_t>(kept)];
    const bool restNonZero =
        digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) != std::string::npos;
    const bool lastOdd = !out.empty() && (out.back() - '0') % 2 == 1;
    if (first > '5' || (first == '5' && (restNonZero || lastOdd))) {
        std::size_t i = out.size();
        while (i > 0 && out[i - 1] == '9') {
            out[--i] = '0';
        }
        // Every kept digit was a 9, or none was kept: "99" became "00" and now "100", with the
        // unit unchanged.
        if (i == 0) {
            out.insert(out.begin(), '1');
        } else {
            ++out[i - 1];
        }
    }
    if (out.empty() || out.find_first_not_of('0') == std::string::npos) {
        return {};
    }
    return {out, unit};
}

} // namespace

Decimal ExactDecimal(double value) {
    auto [m, e] = PartsOf(value);
    if (m == 0) {
        return {};
    }
    const int zeros = std::countr_zero(m); // fewer limbs to carry: m * 2^e stays the same
    m >>= zeros;
    e += zeros;
    Natural n(m);
    Decimal exact;
    if (e >= 0) {
        n.MultiplyByPower<2>(e);
        exact = {DigitsOf(n), 0};
    } else { // m * 2^e = m * 5^-e / 10^-e
        // For 0.75, m = 3 and e = -2: 3 * 25 = 75, read as 75 * 10^-2.
        n.MultiplyByPower<5>(-e);
        exact = {DigitsOf(n), e};
    }
    // A non-zero digit is certain to be found, since m is not 0 here. For 20 the digits "20"
    // become "2" with exponent 1.
    const std::size_t last = exact.digits.find_last_not_of('0');
    exact.exponent += static_cast<int>(exact.digits.size() - 1 - last);
    exact.digits.resize(last + 1);
    return exact;
}

Decimal RoundToPlaces(const Decimal& exact, int places) {
    return RoundAt(exact, -places);
}

Decimal RoundToSignificant(const Decimal& exact, int count) {
    // The unit of the last digit to keep: 1234 to two digits has its leading digit at 3, so the
    // unit is 10^2 and "12" remains.
    Decimal rounded = RoundAt(exact, LeadingPosition(exact) - count + 1);
    if (rounded.digits.size() > static_cast<std::size_t>(count)) { // 9.99 carried into 10.0
        rounded.digits.pop_back();
        ++rounded.exponent;
    }
    return rounded;
}

int LeadingPosition(const Decimal& value) {
    return value.digits.empty() ? 0 : static_cast<int>(value.digits.size()) + value.exponent - 1;
}

std::string PlainText(const Decimal& rounded, int places, std::string_view decimalSeparator) {
    std::string integer = "0";
    std::string fraction;
    if (!rounded.digits.empty()) {
        const std::string& digits = rounded.digits;
        // Digits left of the mark; zero or less means that many zeros precede the digits in the
        // fraction. 1234 * 10^-2 gives 2, so "12" and "34"; 5 * 10^-3 gives -2, so "005".
        const long long integerDigits = static_cast<long long>(digits.size()) + rounded.exponent;
        if (rounded.exponent >= 0) {
            integer = digits + std::string(static_cast<std::size_t>(rounded.exponent), '0');
        } else if (integerDigits > 0) {
            integer = digits.substr(0, static_cast<std::size_t>(integerDigits));
            fraction = digits.substr(static_cast<std::size_t>(integerDigits));
        } else {
            fraction = std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
        }
    }
    // Pads with zeros up to `places`. A value with finer digits would be cut here, not rounded,
    // hence the need to round first.
    fraction.resize(static_cast<std::size_t>(std::max(places, 0)), '0');
    if (places <= 0) {
        return integer;
    }
    return integer.append(decimalSeparator).append(fraction);
}

} // namespace buckling
