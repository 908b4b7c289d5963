// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/buckling.h"
#include "core/decimal.h"
#include "core/nearest_double.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace buckling {
namespace {

// A double needs at most 767 significant decimal digits to be told apart from the
// midpoints between doubles; past that a sticky digit keeps the rounding direction.
constexpr std::size_t kMaxSignificantDigits = kNearestDoubleMaxDigits - 1;

// Beyond 10^309 every text overflows a double, below 10^-324 it underflows to 0;
// exponents are clamped well outside both so that no count can overflow.
constexpr std::int64_t kExponentClamp = 1'000'000'000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A Russian keyboard layout gives the Cyrillic letters, which look like the Latin ones.
constexpr std::string_view kCyrillicSmallIe = "\xD0\xB5";
constexpr std::string_view kCyrillicCapitalIe = "\xD0\x95";

// A separator holding what could also be read as part of a number (a digit, a sign, an
// exponent letter) would make texts ambiguous, and one holding a blank, which is dropped
// from the text, could never match: for either the point alone serves.
bool IsTakenSeparator(std::string_view separator) {
    if (separator.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < separator.size(); ++i) {
        const char c = separator[i];
        if (IsDigit(c) || IsBlank(c) || c == '+' || c == '-' || c == 'e' || c == 'E' ||
            separator.substr(i, 2) == kCyrillicSmallIe ||
            separator.substr(i, 2) == kCyrillicCapitalIe) {
            return false;
        }
    }
    return true;
}

// The number at the start of a text, blanks removed, split into its parts.
struct NumberParts {
    bool negative = false;
    std::string digits;               // significant digits, no leading zeros, at most the cap
    bool truncatedNonZero = false;    // a non-zero digit was dropped past the cap
    std::int64_t decimalExponent = 0; // value = 0.digits * 10^decimalExponent
};

// Yields the text's characters with blanks skipped.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) { Skip(); }
    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return text_[pos_]; }
    void Next() {
        end_ = ++pos_;
        Skip();
    }
    // Just past the last character taken, before the blanks after it.
    std::size_t End() const { return end_; }
    void SetEnd(std::size_t end) { end_ = end; }
    void Next(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            Next();
        }
    }
    // Whether the coming characters, blanks skipped, are `word`.
    bool StartsWith(std::string_view word) const {
        std::size_t pos = pos_;
        for (const char c : word) {
            while (pos < text_.size() && IsBlank(text_[pos])) {
                ++pos;
            }
            if (pos == text_.size() || text_[pos] != c) {
                return false;
            }
            ++pos;
        }
        return true;
    }

private:
    void Skip() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) {
            ++pos_;
        }
    }
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

std::int64_t ClampedAdd(std::int64_t a, std::int64_t b) {
    const std::int64_t sum = a + b; // both within +-2 * kExponentClamp: no overflow
    return std::clamp(sum, -kExponentClamp, kExponentClamp);
}

// Characters the exponent letter takes at the cursor: e, E, е or Е; 0 for none.
std::size_t ExponentLetterLength(const Cursor& in) {
    if (in.Peek() == 'e' || in.Peek() == 'E') {
        return 1;
    }
    return in.StartsWith(kCyrillicSmallIe) || in.StartsWith(kCyrillicCapitalIe) ? 2 : 0;
}

// Characters a decimal mark takes at the cursor: the separator, or else the point; 0 for
// none. The separator goes first, as it may begin with a point, and an exponent letter
// before it, as the separator may begin with the letter's first byte.
std::size_t MarkLength(const Cursor& in, std::string_view separator) {
    if (!separator.empty() && ExponentLetterLength(in) == 0 && in.StartsWith(separator)) {
        return separator.size();
    }
    return in.Peek() == '.' ? 1 : 0;
}

// Reads "[+-]digits[mark digits]" and returns false when it holds no digit at all. The
// mark is looked for only until the first one: a second ends the number like any other
// character, so a text is scanned once.
bool ReadMantissa(Cursor& in, std::string_view separator, NumberParts& parts) {
    if (!in.AtEnd() && (in.Peek() == '+' || in.Peek() == '-')) {
        parts.negative = in.Peek() == '-';
        in.Next();
    }
    bool anyDigit = false;
    bool afterMark = false;
    std::int64_t integerDigits = 0; // digits before the mark, leading zeros excluded
    std::int64_t leadingFractionZeros = 0;
    while (!in.AtEnd()) {
        const char c = in.Peek();
        if (!IsDigit(c)) {
            const std::size_t mark = afterMark ? 0 : MarkLength(in, separator);
            if (mark == 0) {
                break;
            }
            afterMark = true;
            in.Next(mark);
            continue;
        }
        anyDigit = true;
        if (parts.digits.empty() && c == '0') {
            if (afterMark) {
                leadingFractionZeros = ClampedAdd(leadingFractionZeros, 1);
            }
        } else {
            if (parts.digits.size() < kMaxSignificantDigits) {
                parts.digits.push_back(c);
            } else if (c != '0') {
                parts.truncatedNonZero = true;
            }
            if (!afterMark) {
                integerDigits = ClampedAdd(integerDigits, 1);
            }
        }
        in.Next();
    }
    parts.decimalExponent = integerDigits > 0 ? integerDigits : -leadingFractionZeros;
    return anyDigit;
}

// Reads "e[+-]digits"; an exponent letter not followed by digits is not part of the number.
std::int64_t ReadExponent(Cursor& in) {
    const std::size_t letter = in.AtEnd() ? 0 : ExponentLetterLength(in);
    if (letter == 0) {
        return 0;
    }
    const std::size_t beforeLetter = in.End();
    in.Next(letter);
    bool negative = false;
    if (!in.AtEnd() && (in.Peek() == '+' || in.Peek() == '-')) {
        negative = in.Peek() == '-';
        in.Next();
    }
    if (in.AtEnd() || !IsDigit(in.Peek())) {
        in.SetEnd(beforeLetter); // the letter and sign were not part of the number
        return 0;
    }
    std::int64_t exponent = 0;
    while (!in.AtEnd() && IsDigit(in.Peek())) {
        exponent = std::min(exponent * 10 + (in.Peek() - '0'), kExponentClamp);
        in.Next();
    }
    return negative ? -exponent : exponent;
}

double Convert(const NumberParts& parts) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    const double sign = parts.negative ? -1.0 : 1.0;
    if (parts.digits.empty()) {
        return sign * 0.0;
    }
    if (parts.decimalExponent > 310) {
        return sign * kLargest;
    }
    if (parts.decimalExponent < -330) {
        return sign * 0.0;
    }
    // What people type has few digits: up to 15 of them make an exact integer, and 10^22
    // is the largest exact power of ten, so one multiplication or division rounds
    // correctly, as the exact conversion would, in a fraction of its time.
    constexpr std::size_t kExactDigits = 15;
    constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::int64_t kLargestExactPower = std::size(kPowersOfTen) - 1;
    if (parts.digits.size() <= kExactDigits) {
        const std::int64_t scale =
            parts.decimalExponent - static_cast<std::int64_t>(parts.digits.size());
        if (scale >= -kLargestExactPower && scale <= kLargestExactPower) {
            std::int64_t integer = 0;
            for (const char digit : parts.digits) {
                integer = integer * 10 + (digit - '0');
            }
            const double mantissa = static_cast<double>(integer);
            return sign *
                   (scale >= 0 ? mantissa * kPowersOfTen[scale] : mantissa / kPowersOfTen[-scale]);
        }
    }
    // Past the cap, a dropped non-zero digit only has to keep the value off a midpoint.
    std::string digits = parts.digits;
    if (parts.truncatedNonZero) {
        digits.push_back('1');
    }
    return sign * NearestDouble(digits, parts.decimalExponent - std::ssize(digits));
}

} // namespace

double ReadNumber(std::string_view text) {
    return ReadNumber(text, {});
}

double ReadNumber(std::string_view text, std::string_view decimalSeparator) {
    return ReadLeadingNumber(text, decimalSeparator).value;
}

NumberRead ReadLeadingNumber(std::string_view text, std::string_view decimalSeparator) {
    Cursor in(text);
    NumberParts parts;
    const std::string_view separator =
        IsTakenSeparator(decimalSeparator) ? decimalSeparator : std::string_view{};
    if (!ReadMantissa(in, separator, parts)) {
        return {};
    }
    parts.decimalExponent = ClampedAdd(parts.decimalExponent, ReadExponent(in));
    return {Convert(parts), in.End()};
}

std::string FormatResult(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf"; // outside the contract
    }
    const bool negative = value < 0; // outside the contract too, but written as it reads
    const Decimal rounded = RoundToPlaces(ExactDecimal(value), 1);
    std::string text = PlainText(rounded, 1, decimalSeparator);
    if (negative) {
        return "-" + text;
    }
    if (LeadingPosition(rounded) < 0 || rounded.digits.empty()) {
        text.erase(0, 1); // no integer digit when the integer part is 0
    }
    return text;
}

} // namespace buckling
