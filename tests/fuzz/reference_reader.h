// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// A second, deliberately plain reader of number texts, to hold ReadNumber against.
//
// It shares nothing with core/number_text.cpp: it first copies the text without its
// blanks, then finds the longest number at the start with a transition table, and leaves
// the conversion and its rounding to the C library's strtod.
#pragma once

#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include <locale.h>

namespace reference {

// Character classes of the number grammar.
enum Class { kSign, kDigit, kPoint, kExponent, kOther, kClassCount };

inline Class ClassOf(char c) {
    if (c == '+' || c == '-') {
        return kSign;
    }
    if (c >= '0' && c <= '9') {
        return kDigit;
    }
    if (c == '.') {
        return kPoint;
    }
    if (c == 'e' || c == 'E') {
        return kExponent;
    }
    return kOther;
}

// States of the grammar; kStop ends the scan.
enum State {
    kStart,
    kSigned,
    kInteger,       // accepts: "12"
    kBarePoint,     // "." or "-.", no digit yet
    kFraction,      // accepts: "12.", "1.5", ".5"
    kExponentMark,  // "1e"
    kExponentSign,  // "1e-"
    kExponentDigit, // accepts: "1e5"
    kStop,
    kStateCount = kStop,
};

constexpr State kNext[kStateCount][kClassCount] = {
    //              sign           digit           point      exponent       other
    /* Start */ {kSigned, kInteger, kBarePoint, kStop, kStop},
    /* Signed */ {kStop, kInteger, kBarePoint, kStop, kStop},
    /* Integer */ {kStop, kInteger, kFraction, kExponentMark, kStop},
    /* BarePoint */ {kStop, kFraction, kStop, kStop, kStop},
    /* Fraction */ {kStop, kFraction, kStop, kExponentMark, kStop},
    /* ExponentMark */ {kExponentSign, kExponentDigit, kStop, kStop, kStop},
    /* ExponentSign */ {kStop, kExponentDigit, kStop, kStop, kStop},
    /* ExponentDigit */ {kStop, kExponentDigit, kStop, kStop, kStop},
};

constexpr bool kAccepting[kStateCount] = {false, false, true, false, true, false, false, true};

inline double ReadNumber(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            kept.push_back(c);
        }
    }
    State state = kStart;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        state = kNext[state][ClassOf(kept[i])];
        if (state == kStop) {
            break;
        }
        if (kAccepting[state]) {
            longest = i + 1;
        }
    }
    if (longest == 0) {
        return 0.0;
    }
    kept.resize(longest);

    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    errno = 0;
    char* end = nullptr;
    const double value = strtod_l(kept.c_str(), &end, c);
    if (end != kept.c_str() + kept.size()) {
        std::abort(); // the table let through a text strtod does not read whole
    }
    if (errno == ERANGE && std::isinf(value)) {
        return std::copysign(DBL_MAX, value);
    }
    // On underflow strtod gives the signed zero or the subnormal itself: both as wanted.
    return value;
}

} // namespace reference
