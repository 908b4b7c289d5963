// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Feeds the calculation every combination of section kind, scheme, separator and four
// box texts, and checks that the user gets either the warning of the first failed check
// or a result that reads as a number, with the symbol and unit of the scheme, and that
// the separator counts only as a point does.
//
// Input layout: byte 0 picks the section kind (value % 3) and the separator (value / 3 % 3),
// byte 1 the scheme (value % SchemeCount); the rest is the diameter-or-inertia, thickness, modulus
// and length texts, split at 0xFF bytes (never part of a UTF-8 text, so never typed).
#include "core/buckling.h"
#include "tests/warning_texts.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

using buckling::CalcInput;
using buckling::SectionKind;

using namespace warning_texts;

constexpr std::array<std::string_view, 3> kSeparators{".", ",", "\xD9\xAB"};

[[noreturn]] void Fail(const CalcInput& input, const std::string& what) {
    std::fprintf(stderr, "CalcCriticalLoad: section %d, scheme %d: %s\n",
                 static_cast<int>(input.section), input.scheme, what.c_str());
    std::abort();
}

// The warning the checks call for, recomputed from the texts; empty when all pass.
std::string ExpectedWarning(const CalcInput& in, std::string_view separator) {
    const auto read = [separator](const std::string& text) {
        return buckling::ReadNumber(text, separator);
    };
    switch (in.section) {
    case SectionKind::None:
        return kNoSection;
    case SectionKind::Tube: {
        const double d = read(in.diamInertText);
        const double s = read(in.thickText);
        if (!(d > 0)) {
            return kNoDiameter;
        }
        if (!(s > 0)) {
            return kNoThickness;
        }
        // s <= d / 2 in exact arithmetic: doubling is exact, or overflows to infinity
        // only when s is beyond any d.
        if (!(2 * s <= d)) {
            return kWallTooThick;
        }
        break;
    }
    case SectionKind::Arbitrary:
        if (!(read(in.diamInertText) > 0)) {
            return kNoInertia;
        }
        break;
    }
    if (!(read(in.modulusText) > 0)) {
        return kNoModulus;
    }
    if (!(read(in.lengthText) > 0)) {
        return kNoLength;
    }
    return {};
}

// The text as a point locale must read it alike: blanks dropped (a separator may stand
// across them), each separator a point.
std::string WithPoint(const std::string& text, std::string_view separator) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            kept.push_back(c);
        }
    }
    std::string out;
    for (std::size_t i = 0; i < kept.size();) {
        if (kept.compare(i, separator.size(), separator) == 0) {
            out.push_back('.');
            i += separator.size();
        } else {
            out.push_back(kept[i++]);
        }
    }
    return out;
}

// What the user sees, with the separator written as a point.
std::string Shown(const buckling::CalcOutcome& outcome, std::string_view separator) {
    if (const auto* warning = std::get_if<buckling::CalcWarning>(&outcome)) {
        return warning->text;
    }
    std::string value = std::get<buckling::CalcResult>(outcome).value;
    if (value.size() > separator.size()) {
        value.replace(value.size() - 1 - separator.size(), separator.size(), ".");
    }
    return value;
}

// A value text: integer digits without a leading zero (none for 0), the separator, one digit.
bool IsValueText(const std::string& value, std::string_view separator) {
    if (value.size() < separator.size() + 1) {
        return false;
    }
    const std::size_t integerDigits = value.size() - separator.size() - 1;
    for (std::size_t i = 0; i < integerDigits; ++i) {
        if (value[i] < '0' || value[i] > '9' || (i == 0 && value[i] == '0')) {
            return false;
        }
    }
    const char last = value.back();
    return value.compare(integerDigits, separator.size(), separator) == 0 && last >= '0' &&
           last <= '9';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    CalcInput input;
    input.section = static_cast<SectionKind>(data[0] % 3);
    const std::string_view separator = kSeparators[data[0] / 3 % 3];
    input.scheme = data[1] % buckling::SchemeCount;
    std::array<std::string*, 4> texts{&input.diamInertText, &input.thickText, &input.modulusText,
                                      &input.lengthText};
    std::size_t field = 0;
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == 0xFF) {
            if (++field == texts.size()) {
                break;
            }
        } else {
            texts[field]->push_back(static_cast<char>(data[i]));
        }
    }

    const auto outcome = buckling::CalcCriticalLoad(input, separator);
    const std::string expectedWarning = ExpectedWarning(input, separator);
    if (const auto* warning = std::get_if<buckling::CalcWarning>(&outcome)) {
        if (expectedWarning.empty() ? warning->text != kOutOfRange
                                    : warning->text != expectedWarning) {
            Fail(input, "warned \"" + warning->text + "\", checks call for \"" +
                            (expectedWarning.empty() ? kOutOfRange : expectedWarning) + '"');
        }
    } else {
        const auto& result = std::get<buckling::CalcResult>(outcome);
        if (!expectedWarning.empty()) {
            Fail(input,
                 "gave " + result.value + " where the checks call for \"" + expectedWarning + '"');
        }
        if (!IsValueText(result.value, separator)) {
            Fail(input, "value text \"" + result.value + '"');
        }
        const bool force = buckling::SchemeLoadKind(input.scheme) == buckling::LoadKind::Force;
        if (result.symbol != (force ? kForceSymbol : kDistributedSymbol) ||
            result.unit != (force ? kForceUnit : kDistributedUnit)) {
            Fail(input, "symbol \"" + result.symbol + "\", unit \"" + result.unit + '"');
        }
    }
    // The caller's separator counts as a point in every box, and in the result.
    CalcInput withPoint = input;
    for (std::string* text : {&withPoint.diamInertText, &withPoint.thickText,
                              &withPoint.modulusText, &withPoint.lengthText}) {
        *text = WithPoint(*text, separator);
    }
    const std::string shown = Shown(outcome, separator);
    const std::string pointShown = Shown(buckling::CalcCriticalLoad(withPoint, "."), ".");
    if (shown != pointShown) {
        Fail(input,
             "gave \"" + shown + "\" where the texts with points give \"" + pointShown + '"');
    }
    return 0;
}
