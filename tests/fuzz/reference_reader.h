// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// A second, deliberately plain reader of number texts, to hold ReadNumber against.
//
// It shares nothing with core/number_text.cpp: it first copies the text without its
// blanks, then cuts it into tokens (the locale's separator and a Cyrillic exponent letter
// are one token each, written as '.' and 'e'), finds the longest number at the start with
// a transition table, and leaves the conversion and its rounding to the C library's strtod.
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

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Cyrillic "е" and "Е" in UTF-8: the exponent letter as a Russian keyboard layout types it.
inline bool IsCyrillicIe(std::string_view text, std::size_t at) {
    return at + 1 < text.size() && text[at] == '\xD0' &&
           (text[at + 1] == '\xB5' || text[at + 1] == '\x95');
}

// Whether the reader takes `separator` as a decimal mark: not when it is empty or any part
// of it could be read as part of a number or is a blank.
inline bool TakesSeparator(std::string_view separator) {
    if (separator.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < separator.size(); ++i) {
        const Class kind = ClassOf(separator[i]);
        if (kind == kSign || kind == kDigit || kind == kExponent || IsBlank(separator[i]) ||
            IsCyrillicIe(separator, i)) {
            return false;
        }
    }
    return true;
}

// One token of the blank-free text: its class, and its bytes.
struct Token {
    Class kind;
    std::size_t length;
};

// A Cyrillic exponent letter comes first, then the separator, then the point and the
// ASCII classes: a separator never begins with a digit, sign or e, but may with a point or
// with the first byte of a Cyrillic letter.
inline Token TokenAt(std::string_view text, std::size_t at, std::string_view separator) {
    if (IsCyrillicIe(text, at)) {
        return {kExponent, 2};
    }
    if (!separator.empty() && text.substr(at, separator.size()) == separator) {
        return {kPoint, separator.size()};
    }
    return {ClassOf(text[at]), 1};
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

// Reads as ReadNumber(text, decimalSeparator) must.
inline double ReadNumber(std::string_view text, std::string_view decimalSeparator) {
    const std::string_view separator =
        TakesSeparator(decimalSeparator) ? decimalSeparator : std::string_view{};
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (!IsBlank(c)) {
            kept.push_back(c);
        }
    }
    // The number as strtod reads it under the C locale: marks as '.', letters as 'e'.
    std::string plain;
    plain.reserve(kept.size());
    State state = kStart;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < kept.size();) {
        const Token token = TokenAt(kept, i, separator);
        state = kNext[state][token.kind];
        if (state == kStop) {
            break;
        }
        if (token.kind == kPoint) {
            plain.push_back('.');
        } else if (token.kind == kExponent) {
            plain.push_back('e');
        } else {
            plain.push_back(kept[i]);
        }
        i += token.length;
        if (kAccepting[state]) {
            longest = plain.size();
        }
    }
    if (longest == 0) {
        return 0.0;
    }
    plain.resize(longest);

    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    errno = 0;
    char* end = nullptr;
    const double value = strtod_l(plain.c_str(), &end, c);
    if (end != plain.c_str() + plain.size()) {
        std::abort(); // the table let through a text strtod does not read whole
    }
    if (errno == ERANGE && std::isinf(value)) {
        return std::copysign(DBL_MAX, value);
    }
    // On underflow strtod gives the signed zero or the subnormal itself: both as wanted.
    return value;
}

// Reads as ReadNumber(text) must: the point alone.
inline double ReadNumber(std::string_view text) {
    return ReadNumber(text, {});
}

} // namespace reference
