// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Prints the calculation's answer for a seeded set of random window inputs, one line a
// case: the inputs, then the result and the report's values, or the warning. Two builds of
// the core (Linux and Windows, say) must print the same bytes.
//
//   calculation_cases [SEED [COUNT]]
//
// Everything drawn comes from mt19937_64, whose sequence the C++ standard fixes, through
// this file's own arithmetic: the standard distributions differ between libraries. Each
// draw is a statement of its own, or the last of an expression: compilers evaluate the
// operands of + or * and the arguments of a call in different orders (g++ and clang do).
#include "core/buckling.h"
#include "window_facts/report.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <variant>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using buckling::CalcInput;
using buckling::SectionKind;

class Draw {
public:
    explicit Draw(std::uint64_t seed) : random_(seed) {}

    // 0..count-1
    int Below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    // [1, 2)
    double Significand() { return 1 + static_cast<double>(random_() >> 11) * 0x1p-53; }
    // Any positive finite double, each binade alike.
    double Anywhere() {
        const std::uint64_t exponent = random_() % 2046 + 1;
        return std::bit_cast<double>((exponent << 52) | (random_() >> 12));
    }

private:
    std::mt19937_64 random_;
};

std::string Shortest(double value) {
    std::array<char, 64> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

std::string Digits(double value, int precision) {
    std::array<char, 64> text;
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                   std::chars_format::general, precision)
                         .ptr;
    return {text.data(), end};
}

// A length, a modulus or an inertia as a user, or a program, might type it.
std::string NumberText(Draw& draw) {
    const int kind = draw.Below(20);
    if (kind < 6) {
        return std::to_string(1 + draw.Below(99999));
    }
    if (kind < 11) {
        const int whole = draw.Below(10000);
        return std::to_string(whole) + "." + std::to_string(draw.Below(1000));
    }
    if (kind < 14) { // "2e+5"
        const int digits = 1 + draw.Below(99);
        const char* sign = draw.Below(2) ? "e+" : "e-";
        return std::to_string(digits) + sign + std::to_string(draw.Below(13));
    }
    switch (kind) {
    case 14:
        return Shortest(draw.Anywhere());
    case 15: {
        const double value = draw.Anywhere();
        return Digits(value, 1 + draw.Below(17));
    }
    case 16: {
        const double significand = draw.Significand();
        return Shortest(significand * (1 + draw.Below(1 << 20)));
    }
    case 17:
    case 18: { // tiny and huge, each binade alike
        const double significand = draw.Significand();
        const double scale = draw.Below(2) ? 0x1p-300 : 0x1p+300;
        return Shortest(significand * scale * (1 + draw.Below(1 << 20)));
    }
    default: {
        static constexpr std::array<std::string_view, 6> kNoNumber{"",    "0",     "-5",
                                                                   "abc", "1e999", "1e-999"};
        return std::string(kNoNumber[draw.Below(kNoNumber.size())]);
    }
    }
}

// A wall beside its diameter: thin ones, where 1 - (d/D)^4 magnifies the last bit of the
// power, walls near the radius, and any other.
std::string WallText(Draw& draw, double diameter) {
    switch (draw.Below(4)) {
    case 0:
    case 1: {
        const double significand = draw.Significand();
        return Shortest(diameter * significand * 0x1p-2 /
                        static_cast<double>(std::uint64_t{1} << draw.Below(60)));
    }
    case 2: {
        const double significand = draw.Significand();
        return Shortest(diameter / 2 * (1 - significand * 0x1p-30 * draw.Below(3)));
    }
    default:
        return NumberText(draw);
    }
}

std::string WithSeparator(std::string text, std::string_view separator) {
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

// The report's values of a result: the inputs as read, I, A, F, i, λ, σкр and λпред for a
// limit of 200 MPa, as the report writes them.
std::string ReportValues(const CalcInput& input, std::string_view separator) {
    const buckling::CalcNumbers n = buckling::CalcCriticalLoadNumbers(input, separator);
    std::string line;
    const auto add = [&line](const std::string& value) { line.append("\t").append(value); };
    for (const buckling::NumberRead& read : {n.diamInert, n.thick, n.modulus, n.length}) {
        add(report::ReadValue(read.value, separator) + "/" + std::to_string(read.used));
    }
    for (const double value : {n.inertia, n.area, n.force}) {
        add(report::Number(value, separator));
    }
    if (const auto figures = report::TubeSlenderness(n)) {
        for (const double value : {figures->radius, figures->slenderness, figures->stress}) {
            add(report::Number(value, separator));
        }
    }
    add(report::Number(report::LimitSlenderness(n.modulusValue, 200), separator));
    return line;
}

constexpr std::array<std::string_view, 3> kSeparators{".", ",", "\xD9\xAB"}; // U+066B
constexpr std::array<std::string_view, 3> kSections{"none", "tube", "arbitrary"};

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY); // the same line ends as on Linux
#endif
    const std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 100'000;
    Draw draw(seed);
    std::string line;
    for (long i = 0; i < count; ++i) {
        CalcInput input;
        const int kind = draw.Below(20);
        input.section = kind == 0   ? SectionKind::None
                        : kind < 12 ? SectionKind::Tube
                                    : SectionKind::Arbitrary;
        input.scheme = draw.Below(buckling::SchemeCount);
        const std::string_view separator = kSeparators[draw.Below(kSeparators.size())];
        // A point is read whatever the separator: keep it in some of the texts.
        const auto typed = [&](std::string text) {
            return draw.Below(4) == 0 ? text : WithSeparator(std::move(text), separator);
        };
        const std::string diameter = NumberText(draw);
        input.diamInertText = typed(diameter);
        input.thickText = typed(WallText(draw, buckling::ReadNumber(diameter)));
        input.modulusText = typed(NumberText(draw));
        input.lengthText = typed(NumberText(draw));

        line.clear();
        for (const std::string_view field :
             {kSections[static_cast<int>(input.section)], separator,
              std::string_view(input.diamInertText), std::string_view(input.thickText),
              std::string_view(input.modulusText), std::string_view(input.lengthText)}) {
            line.append(field).append("\t");
        }
        line.append(std::to_string(input.scheme)).append("\t");
        const auto outcome = buckling::CalcCriticalLoad(input, separator);
        if (const auto* result = std::get_if<buckling::CalcResult>(&outcome)) {
            line.append(result->value + "\t" + result->symbol + "\t" + result->unit);
            line.append(ReportValues(input, separator));
        } else {
            line.append("warning\t" + std::get<buckling::CalcWarning>(outcome).text);
        }
        line.append("\n");
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return 0;
}
