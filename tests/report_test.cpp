// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The report of a calculation against the formulas, worked out here apart from the program,
// and against the texts the tests keep their own copy of.
#include "tests/warning_texts.h"
#include "window_facts/report.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using buckling::CalcInput;
using buckling::SectionKind;
namespace expected = warning_texts::calc_report;

const double kPi = std::acos(-1.0);
constexpr std::array<double, 10> kMu{1, 0.725, 2, 1.12, 0.5, 0.365, 0.7, 0.433, 0.576, 0.5};
constexpr std::array<bool, 10> kDistributed{false, true,  false, true, false,
                                            true,  false, true,  true, false};

// The report's rule, written out again: 4 significant digits, every integer digit when there
// are more, no zeros ending a fraction, a power of ten outside 10^-3 up to 10^9.
std::string Written(double value, const std::string& separator = ",") {
    if (value == 0) {
        return "0";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.3e", value);
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    const auto trimmed = [&separator](std::string digits) {
        if (digits.find('.') != std::string::npos) {
            digits.erase(digits.find_last_not_of('0') + 1);
            if (digits.back() == '.') {
                digits.pop_back();
            }
        }
        if (const auto point = digits.find('.'); point != std::string::npos) {
            digits.replace(point, 1, separator);
        }
        return digits;
    };
    if (exponent < -3 || exponent > 8) {
        static const std::array<std::string, 10> kSuperscripts{"⁰", "¹", "²", "³", "⁴",
                                                               "⁵", "⁶", "⁷", "⁸", "⁹"};
        std::string power = exponent < 0 ? "⁻" : "";
        for (const char c : std::to_string(std::abs(exponent))) {
            power += kSuperscripts[c - '0'];
        }
        return trimmed(std::string(text, std::strchr(text, 'e'))) + "·10" + power;
    }
    std::snprintf(text, sizeof text, "%.*f", exponent >= 3 ? 0 : 3 - exponent, value);
    return trimmed(text);
}

// The result box's digits: one decimal, no integer digit for 0.
std::string OneDecimal(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.1f", value);
    const std::string out = text;
    const std::size_t point = out.find('.');
    const std::string integer = out.substr(0, point);
    return (integer == "0" ? "" : integer) + "," + out.substr(point + 1);
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

bool HasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : LinesOf(text)) {
        if (l == line) {
            return true;
        }
    }
    return false;
}

std::string Report(const CalcInput& input, const std::string& limit = "",
                   const std::string& safety = "", const std::string& separator = ",") {
    return report::ReportText(input, separator, limit, safety);
}

std::string Filled(std::string text, const std::string& field, const std::string& value) {
    return text.replace(text.find(field), field.size(), value);
}

TEST(Report, WorkedExampleReadsStepByStep) {
    EXPECT_EQ(Report({SectionKind::Tube, "50", "5", "2e+5", "2000", 0}, "200", "2"),
              expected::kWorkedExample);
}

// The worked example with L = 500 mm: a short rod, where Euler's force is too high.
TEST(Report, ShortRodIsOutsideEulersFormula) {
    const std::string text = Report({SectionKind::Tube, "50", "5", "2e+5", "500", 0}, "200");
    EXPECT_TRUE(HasLine(text, "λ = μL/i = 31,23")) << text;
    EXPECT_TRUE(HasLine(text, "σкр = Fkr/A = π²E/λ² = 2023 МПа")) << text;
    EXPECT_TRUE(
        HasLine(text, "λ = 31,23 < λпред = 99,35: " +
                          Filled(Filled(expected::kEulerFails, "{σкр}", "2023"), "{σпц}", "200")))
        << text;
}

struct TubeCase {
    double diameter, thickness, modulus, length;
    int scheme;
};

// Every scheme, on tubes from a thin wall to a solid bar, each step from its formula.
TEST(Report, EverySchemeFollowsTheFormulas) {
    const std::vector<TubeCase> cases{
        {50, 5, 2e5, 2000, 0},   {50, 5, 2e5, 2000, 1},      {76, 3.5, 2e5, 3000, 2},
        {40, 20, 6.8e4, 900, 3}, {120, 0.8, 1.2e5, 5000, 4}, {33, 2, 1e5, 750, 5},
        {50, 5, 2e5, 2000, 6},   {89, 4, 2e5, 4200, 7},      {21.3, 2.8, 2e5, 1100, 8},
        {60, 30, 2e5, 1500, 9},
    };
    for (const auto& [diameter, thickness, modulus, length, scheme] : cases) {
        const CalcInput input{SectionKind::Tube, Written(diameter), Written(thickness),
                              Written(modulus),  Written(length),   scheme};
        const std::string text = Report(input, "", "2");
        const double inner = diameter - 2 * thickness;
        const double inertia = kPi * (std::pow(diameter, 4) - std::pow(inner, 4)) / 64;
        const double area = kPi * (diameter * diameter - inner * inner) / 4;
        const double radius = std::sqrt(inertia / area);
        const double mu = kMu[scheme];
        const double force = kPi * kPi * modulus * inertia / std::pow(mu * length, 2);
        const double intensity = force / (length / 1000);
        const std::string where = "scheme " + std::to_string(scheme + 1) + ":\n" + text;
        for (const std::string& line : {
                 "d = D − 2s = " + Written(inner) + " мм",
                 "I = π(D⁴ − d⁴)/64 = " + Written(inertia) + " мм⁴",
                 "A = π(D² − d²)/4 = " + Written(area) + " мм²",
                 "i = √(I/A) = " + Written(radius) + " мм",
                 warning_texts::kSchemeNames[scheme],
                 warning_texts::kSchemeDescriptions[scheme],
                 "μL = " + Written(mu * length) + " мм",
                 "λ = μL/i = " + Written(mu * length / radius),
                 "σкр = Fkr/A = π²E/λ² = " + Written(force / area) + " МПа",
                 expected::kEulerRule,
             }) {
            EXPECT_TRUE(HasLine(text, line)) << line << "\nin " << where;
        }
        const std::vector<std::string> loadLines =
            kDistributed[scheme]
                ? std::vector<std::string>{"q = π²EI/((μL)²·L) = " + OneDecimal(intensity) + " Н/м",
                                           "qL = Fkr = " + Written(force) + " Н",
                                           "[q] = q/n = " + Written(intensity / 2) + " Н/м"}
                : std::vector<std::string>{"Fkr = π²EI/(μL)² = " + OneDecimal(force) + " Н",
                                           "[F] = Fkr/n = " + Written(force / 2) + " Н"};
        for (const std::string& line : loadLines) {
            EXPECT_TRUE(HasLine(text, line)) << line << "\nin " << where;
        }
    }
}

TEST(Report, SolidBarHasNoInnerDiameter) {
    const std::string text = Report({SectionKind::Tube, "40", "20", "2e+5", "1000", 0});
    EXPECT_TRUE(HasLine(text, "d = D − 2s = 0 мм")) << text;
    EXPECT_TRUE(HasLine(text, "i = √(I/A) = 10 мм")) << text; // D/4
    EXPECT_TRUE(HasLine(text, "λ = μL/i = 100")) << text;
}

TEST(Report, WallTooThinForAnyInertiaGivesNoSlenderness) {
    const std::string text = Report({SectionKind::Tube, "1", "1e-300", "2e+5", "1000", 0}, "200");
    EXPECT_TRUE(HasLine(text, "I = π(D⁴ − d⁴)/64 = 0 мм⁴")) << text;
    EXPECT_TRUE(HasLine(text, "Fkr = π²EI/(μL)² = ,0 Н")) << text;
    EXPECT_TRUE(HasLine(text, expected::kZeroInertia)) << text;
    EXPECT_TRUE(HasLine(text, "λпред = π·√(E/σпц) = 99,35")) << text;
    for (const std::string word : {"λ = ", "σкр = ", "применима", "inf", "nan"}) {
        EXPECT_EQ(text.find(word), std::string::npos) << word << " in\n" << text;
    }
}

TEST(Report, ArbitrarySectionHasNoArea) {
    const std::string text = Report({SectionKind::Arbitrary, "181132", "x", "2e+5", "2000", 2});
    EXPECT_TRUE(HasLine(text, expected::kArbitraryHeading)) << text;
    EXPECT_TRUE(HasLine(text, expected::kInertia + "«181132» — прочитано как 181132")) << text;
    EXPECT_TRUE(HasLine(text, "I = 181132 мм⁴")) << text;
    EXPECT_TRUE(HasLine(text, expected::kNoArea)) << text;
    EXPECT_TRUE(HasLine(text, "Fkr = π²EI/(μL)² = 22346,3 Н")) << text;
    for (const std::string& word : std::vector<std::string>{
             expected::kThick, "A = ", "λ = ", "σкр = ", expected::kSlendernessHeading}) {
        EXPECT_EQ(text.find(word), std::string::npos) << word << " in\n" << text;
    }
}

// At the limit itself, λ = λпред: a limit of proportionality equal to the critical stress.
TEST(Report, RodAtTheLimitIsWithinEulersFormula) {
    const CalcInput input{SectionKind::Tube, "50", "5", "2e+5", "2000", 0};
    const auto figures = report::TubeSlenderness(buckling::CalcCriticalLoadNumbers(input, ","));
    ASSERT_TRUE(figures);
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.17g", figures->stress);
    const std::string text = Report(input, limit);
    EXPECT_TRUE(HasLine(text, "λ = 124,9 ≥ λпред = 124,9: " + expected::kEulerHolds)) << text;
    // The least stress above it is past the limit.
    std::snprintf(limit, sizeof limit, "%.17g", std::nextafter(figures->stress, 0.0));
    EXPECT_NE(Report(input, limit).find("неприменима"), std::string::npos);
}

TEST(Report, BadOptionalTextsAreSaidNotReadAndTheRestStands) {
    const CalcInput input{SectionKind::Tube, "50", "5", "2e+5", "2000", 0};
    for (const std::string limit : {"abc", "-200", "0", ","}) {
        const std::string text = Report(input, limit, "2");
        EXPECT_TRUE(
            HasLine(text, expected::kLimit + "«" + limit + "» — " + expected::kLimitNotRead))
            << text;
        EXPECT_TRUE(HasLine(text, expected::kEulerRule)) << text;
        EXPECT_TRUE(HasLine(text, "λ = μL/i = 124,9")) << text;
        EXPECT_TRUE(HasLine(text, "[F] = Fkr/n = 44693 Н")) << text;
    }
    for (const std::string safety : {"0,5", "0,999", "abc", "-3", "0"}) {
        const std::string text = Report(input, "200", safety);
        EXPECT_TRUE(
            HasLine(text, expected::kSafety + "«" + safety + "» — " + expected::kSafetyNotRead))
            << text;
        EXPECT_EQ(text.find("[F]"), std::string::npos) << text;
        EXPECT_TRUE(HasLine(text, "λ = 124,9 ≥ λпред = 99,35: " + expected::kEulerHolds)) << text;
    }
    // A factor of exactly 1 is read; blank boxes leave their parts out.
    EXPECT_TRUE(HasLine(Report(input, "", "1"), "[F] = Fkr/n = 89385 Н"));
    const std::string blank = Report(input, " \t", "\n");
    EXPECT_EQ(blank.find(expected::kLimit), std::string::npos);
    EXPECT_EQ(blank.find(expected::kSafetyHeading), std::string::npos);
}

struct ReadingCase {
    std::string separator;
    std::string lengthText;
    std::string line;
};

TEST(Report, SaysWhatTheReaderLeftUnread) {
    const std::vector<ReadingCase> cases{
        {".", "2,000", expected::kLength + "«2,000» — прочитано как 2; «,000» не прочитано"},
        {",", "12abc", expected::kLength + "«12abc» — прочитано как 12; «abc» не прочитано"},
        {",", "4.5", expected::kLength + "«4.5» — прочитано как 4,5"},
        {",", "4,5", expected::kLength + "«4,5» — прочитано как 4,5"},
        {",", "4,5 \t\n", expected::kLength + "«4,5   » — прочитано как 4,5"},
        {",", "1 000", expected::kLength + "«1 000» — прочитано как 1000"},
        {",", "3e-7", expected::kLength + "«3e-7» — прочитано как 3·10⁻⁷"},
        {",", "0.1", expected::kLength + "«0.1» — прочитано как 0,1"},
        {",", "2000 мм", expected::kLength + "«2000 мм» — прочитано как 2000; «мм» не прочитано"},
    };
    for (const auto& [separator, lengthText, line] : cases) {
        const std::string text =
            Report({SectionKind::Tube, "50", "5", "2e+5", lengthText, 0}, "", "", separator);
        EXPECT_TRUE(HasLine(text, line)) << line << "\nin\n" << text;
    }
    // The optional boxes are read alike.
    EXPECT_TRUE(HasLine(Report({SectionKind::Tube, "50", "5", "2e+5", "2000", 0}, "200 МПа"),
                        expected::kLimit + "«200 МПа» — прочитано как 200; «МПа» не прочитано"));
}

TEST(Report, NothingToExplainAfterAWarning) {
    EXPECT_EQ(Report({SectionKind::Tube, "50", "30", "2e+5", "2000", 0}), "");
    EXPECT_EQ(Report({SectionKind::None, "50", "5", "2e+5", "2000", 0}), "");
}

struct NumberCase {
    double value;
    std::string text;
};

TEST(ReportNumber, KeepsFourDigitsAndEveryIntegerDigit) {
    const std::vector<NumberCase> cases{
        {0, "0"},
        {706.8583470577035, "706,9"},
        {16.00781059358212, "16,01"},
        {89385.28, "89385"},
        {1234.5, "1234"}, // a tie, to even
        {0.5, "0,5"},
        {2, "2"},
        {9.99951, "10"},
        {0.001, "0,001"},
        {0.00099996, "0,001"},
        {0.00012344, "1,234·10⁻⁴"},
        {123456789.4, "123456789"},
        {999999999.6, "1·10⁹"},
        {2e10, "2·10¹⁰"},
        {1.797e308, "1,797·10³⁰⁸"},
        {5e-324, "4,941·10⁻³²⁴"},
        {-2.5, "−2,5"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(report::Number(value, ","), text) << value;
    }
    EXPECT_EQ(report::Number(706.8583470577035, "."), "706.9");
}

TEST(ReportNumber, ReadValuesKeepEveryDigitThatWasRead) {
    const std::vector<NumberCase> cases{
        {0.1, "0,1"},
        {2e5, "200000"},
        {33.95797689511752, "33,95797689511752"},
        {1.5e-7, "1,5·10⁻⁷"},
        {1e9, "1·10⁹"},
        {123456789, "123456789"},
        {5e-324, "5·10⁻³²⁴"},
        {1.7976931348623157e308, "1,7976931348623157·10³⁰⁸"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(report::ReadValue(value, ","), text) << value;
    }
}

// The result box's short verdict: λ and σкр for a tube, from the formulas; I alone for an
// arbitrary section and for a wall too thin for any inertia; nothing after a warning.
TEST(ReportVerdict, TubeGetsSlendernessAndStressOthersTheInertia) {
    const auto verdict = [](const std::string& slenderness, const std::string& stress) {
        return Filled(Filled(expected::kShortTube, "{λ}", slenderness), "{σкр}", stress);
    };
    const auto inertia = [](const std::string& digits) {
        return Filled(expected::kShortInertia, "{I}", digits);
    };
    const double inertiaValue = kPi * (std::pow(50.0, 4) - std::pow(40.0, 4)) / 64;
    const double area = kPi * (50.0 * 50 - 40.0 * 40) / 4;
    const double slenderness = 500 / std::sqrt(inertiaValue / area);
    const struct {
        CalcInput input;
        std::string separator, verdict;
    } cases[]{
        {{SectionKind::Tube, "50", "5", "2e+5", "2000", 0}, ",", verdict("124,9", "126,5")},
        {{SectionKind::Tube, "50", "5", "2e+5", "500", 0},
         ".",
         verdict(Written(slenderness, "."),
                 Written(kPi * kPi * 2e5 / std::pow(slenderness, 2), "."))},
        {{SectionKind::Arbitrary, "181132", "", "2e+5", "2000", 2}, ",", inertia("181132")},
        {{SectionKind::Tube, "1", "1e-300", "2e+5", "1000", 0}, ",", inertia("0")},
        {{SectionKind::Tube, "50", "5", "2e+5", "", 0}, ",", ""},
    };
    for (const auto& [input, separator, text] : cases) {
        EXPECT_EQ(report::ShortVerdict(input, separator), text) << input.lengthText;
    }
}

} // namespace
