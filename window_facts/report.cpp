// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "window_facts/report.h"

#include "core/decimal.h"
#include "window_facts/texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace report {
namespace {

using buckling::Decimal;

// ---- The report's texts -------------------------------------------------------------

constexpr std::string_view kInputsHeading = "Исходные данные";
// The tube's two boxes are named as screen readers name them; the other inputs get their
// symbols beside the window's captions.
constexpr std::string_view kDiameterCaption = texts::kFirstBoxNames[0];
constexpr std::string_view kThickCaption = texts::kThickBoxName;
constexpr std::string_view kInertiaCaption = "Момент инерции сечения I, мм⁴";
constexpr std::string_view kModulusCaption = "Модуль Юнга E, МПа";
constexpr std::string_view kLengthCaption = "Длина стержня L, мм";
constexpr std::string_view kReadAs = "прочитано как ";
constexpr std::string_view kUnread = " не прочитано";
constexpr std::string_view kLimitNotRead = "значение не прочитано: нужно положительное число";
constexpr std::string_view kSafetyNotRead = "значение не прочитано: нужно число не меньше 1";

constexpr std::string_view kTubeHeading = "Сечение: труба";
constexpr std::string_view kArbitraryHeading = "Сечение: произвольное";
constexpr std::string_view kNoArea =
    "Площадь сечения не задана, поэтому гибкость λ и напряжение σкр не вычисляются, "
    "а применимость формулы Эйлера не проверяется.";
constexpr std::string_view kZeroInertia =
    "Стенка так тонка, что момент инерции в пределах точности чисел равен 0: гибкость λ, "
    "напряжение σкр и применимость формулы Эйлера не вычисляются.";
constexpr std::string_view kBeyondRange =
    "Гибкость λ и напряжение σкр выходят за пределы представимых чисел и не вычисляются.";

constexpr std::string_view kSchemeHeading = "Схема закрепления и нагружения";
constexpr std::string_view kCoefficient = "Коэффициент приведения длины μ = ";
constexpr std::string_view kLoadHeading = "Критическая нагрузка";
constexpr std::string_view kSlendernessHeading = "Гибкость и критическое напряжение";
constexpr std::string_view kEulerHeading = "Применимость формулы Эйлера";
constexpr std::string_view kEulerRule =
    "Формула Эйлера верна, пока критическое напряжение σкр не выше предела "
    "пропорциональности материала σпц, то есть при λ ≥ λпред = π·√(E/σпц). Например, для "
    "стали Ст3 σпц = 200 МПа, и λпред ≈ 100 при E = 2·10⁵ МПа.";
constexpr std::string_view kEulerHolds = "формула Эйлера применима.";
constexpr std::string_view kEulerFails = "формула Эйлера неприменима: σкр = ";
constexpr std::string_view kAboveLimit = " МПа выше σпц = ";
constexpr std::string_view kEulerOverstates =
    " МПа, и сила Эйлера завышает нагрузку, которую выдерживает стержень.";
constexpr std::string_view kSafetyHeading = "Допускаемая нагрузка";
constexpr std::string_view kShortSlenderness = "Гибкость λ = ";
constexpr std::string_view kShortStress = "; критическое напряжение σкр = ";
constexpr std::string_view kShortInertia = "Момент инерции сечения I = ";

// ---- Numbers ------------------------------------------------------------------------

constexpr int kSignificantDigits = 4;
constexpr int kSmallestPlain = -3; // leading digit in the thousandths: 0,001234
constexpr int kLargestPlain = 8;   // in the hundreds of millions: 123456789
constexpr std::string_view kMinus = "−";

// Without the zeros that end it: 2,500 is written 2,5.
Decimal Trimmed(Decimal value) {
    while (!value.digits.empty() && value.digits.back() == '0') {
        value.digits.pop_back();
        ++value.exponent;
    }
    return value;
}

std::string Plain(const Decimal& value, std::string_view separator) {
    const Decimal trimmed = Trimmed(value);
    return buckling::PlainText(trimmed, std::max(0, -trimmed.exponent), separator);
}

std::string Superscript(int exponent) {
    static constexpr std::array<std::string_view, 10> kDigits{"⁰", "¹", "²", "³", "⁴",
                                                              "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out = exponent < 0 ? "⁻" : "";
    for (const char c : std::to_string(exponent < 0 ? -exponent : exponent)) {
        out += kDigits[static_cast<std::size_t>(c - '0')];
    }
    return out;
}

// A rounded magnitude laid out plain, or with a power of ten outside the plain range.
std::string Laid(const Decimal& rounded, std::string_view separator) {
    if (rounded.digits.empty()) {
        return "0";
    }
    const int leading = buckling::LeadingPosition(rounded);
    if (leading >= kSmallestPlain && leading <= kLargestPlain) {
        return Plain(rounded, separator);
    }
    const Decimal mantissa{rounded.digits, 1 - static_cast<int>(rounded.digits.size())};
    return Plain(mantissa, separator) + "·10" + Superscript(leading);
}

std::string Signed(double value, std::string text) {
    return value < 0 && text != "0" ? std::string(kMinus) + text : text;
}

// ---- Lines --------------------------------------------------------------------------

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A typed text on one line of the report.
std::string Quoted(std::string_view text) {
    std::string out = "«";
    for (const char c : text) {
        out += c == '\n' || c == '\t' || c == '\r' ? ' ' : c;
    }
    return out + "»";
}

// "Длина стержня L, мм: «2,000» — прочитано как 2; «,000» не прочитано"
std::string ReadingLine(std::string_view caption, std::string_view typed,
                        const buckling::NumberRead& read, std::string_view separator) {
    std::string line = std::string(caption) + ": " + Quoted(typed) + " — " + std::string(kReadAs) +
                       ReadValue(read.value, separator);
    const std::string_view unread = Trim(typed.substr(std::min(read.used, typed.size())));
    if (!unread.empty()) {
        line += "; " + Quoted(unread) + std::string(kUnread);
    }
    return line;
}

class Lines {
public:
    Lines& operator<<(std::string_view line) {
        text_.append(line).append("\n");
        return *this;
    }
    void Break() { text_ += '\n'; }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

// An optional box: blank, holding a value past its minimum, or holding something else.
struct Optional {
    bool blank = true;
    bool good = false;
    buckling::NumberRead read;
};

Optional ReadOptional(std::string_view text, std::string_view separator, double minimum,
                      bool minimumAllowed) {
    if (Trim(text).empty()) {
        return {};
    }
    const buckling::NumberRead read = buckling::ReadLeadingNumber(text, separator);
    const bool good =
        read.used > 0 && (minimumAllowed ? read.value >= minimum : read.value > minimum);
    return {false, good, read};
}

void OptionalLine(Lines& lines, std::string_view caption, std::string_view text,
                  const Optional& value, std::string_view notRead, std::string_view separator) {
    if (value.good) {
        lines << ReadingLine(caption, text, value.read, separator);
    } else {
        lines << std::string(caption) + ": " + Quoted(text) + " — " + std::string(notRead);
    }
}

struct Context {
    const buckling::CalcInput& input;
    const buckling::CalcNumbers& numbers;
    std::string_view separator;
    std::string Num(double value) const { return Number(value, separator); }
    std::string Result(double value) const { return buckling::FormatResult(value, separator); }
};

void Inputs(Lines& lines, const Context& c) {
    const buckling::CalcNumbers& n = c.numbers;
    lines << kInputsHeading;
    if (c.input.section == buckling::SectionKind::Tube) {
        lines << ReadingLine(kDiameterCaption, c.input.diamInertText, n.diamInert, c.separator);
        lines << ReadingLine(kThickCaption, c.input.thickText, n.thick, c.separator);
    } else {
        lines << ReadingLine(kInertiaCaption, c.input.diamInertText, n.diamInert, c.separator);
    }
    lines << ReadingLine(kModulusCaption, c.input.modulusText, n.modulus, c.separator);
    lines << ReadingLine(kLengthCaption, c.input.lengthText, n.length, c.separator);
}

void Section(Lines& lines, const Context& c) {
    const buckling::CalcNumbers& n = c.numbers;
    if (c.input.section != buckling::SectionKind::Tube) {
        lines << kArbitraryHeading;
        lines << "I = " + c.Num(n.inertia) + " мм⁴";
        lines << kNoArea;
        return;
    }
    lines << kTubeHeading;
    lines << "D = " + c.Num(n.diameter) + " мм";
    lines << "s = " + c.Num(n.thickness) + " мм";
    lines << "d = D − 2s = " + c.Num(n.inner) + " мм";
    lines << "I = π(D⁴ − d⁴)/64 = " + c.Num(n.inertia) + " мм⁴";
    lines << "A = π(D² − d²)/4 = " + c.Num(n.area) + " мм²";
    if (const auto figures = TubeSlenderness(n)) {
        lines << "i = √(I/A) = " + c.Num(figures->radius) + " мм";
    }
}

void Scheme(Lines& lines, const Context& c) {
    lines << kSchemeHeading;
    lines << texts::SchemeName(c.input.scheme);
    lines << std::string(kCoefficient) + c.Num(c.numbers.mu);
    lines << "μL = " + c.Num(c.numbers.mu * c.numbers.lengthValue) + " мм";
}

void Load(Lines& lines, const Context& c) {
    const buckling::CalcNumbers& n = c.numbers;
    lines << kLoadHeading;
    if (n.load == buckling::LoadKind::Force) {
        lines << "Fkr = π²EI/(μL)² = " + c.Result(n.force) + " Н";
    } else {
        lines << "q = π²EI/((μL)²·L) = " + c.Result(n.intensity) + " Н/м";
        lines << "qL = Fkr = " + c.Num(n.force) + " Н";
    }
}

// λ and σкр where there are any; otherwise why not. Gives whether they are.
std::optional<Slenderness> SlendernessPart(Lines& lines, const Context& c) {
    if (c.input.section != buckling::SectionKind::Tube) {
        return std::nullopt; // the section said why
    }
    const auto figures = TubeSlenderness(c.numbers);
    lines << kSlendernessHeading;
    if (!figures) {
        lines << (c.numbers.inertia == 0 ? kZeroInertia : kBeyondRange);
        return std::nullopt;
    }
    lines << "λ = μL/i = " + c.Num(figures->slenderness);
    lines << "σкр = Fkr/A = π²E/λ² = " + c.Num(figures->stress) + " МПа";
    return figures;
}

void Euler(Lines& lines, const Context& c, const std::optional<Slenderness>& figures,
           std::string_view limitText) {
    lines << kEulerHeading;
    const Optional limit = ReadOptional(limitText, c.separator, 0, false);
    if (!limit.blank) {
        OptionalLine(lines, kLimitCaption, limitText, limit, kLimitNotRead, c.separator);
    }
    if (!limit.good) {
        lines << kEulerRule;
        return;
    }
    const double limitSlenderness = LimitSlenderness(c.numbers.modulusValue, limit.read.value);
    lines << "λпред = π·√(E/σпц) = " + c.Num(limitSlenderness);
    if (!figures) {
        return;
    }
    // λ ≥ λпред is σкр ≤ σпц: the stresses are compared, the typed limit held exactly, so
    // that a rod right at the limit gets the verdict the rule gives.
    const std::string comparison = "λ = " + c.Num(figures->slenderness);
    const std::string limitPart = "λпред = " + c.Num(limitSlenderness) + ": ";
    if (figures->stress <= limit.read.value) {
        lines << comparison + " ≥ " + limitPart + std::string(kEulerHolds);
    } else {
        lines << comparison + " < " + limitPart + std::string(kEulerFails) +
                     c.Num(figures->stress) + std::string(kAboveLimit) +
                     ReadValue(limit.read.value, c.separator) + std::string(kEulerOverstates);
    }
}

void Safety(Lines& lines, const Context& c, std::string_view safetyText) {
    const Optional safety = ReadOptional(safetyText, c.separator, 1, true);
    if (safety.blank) {
        return;
    }
    lines.Break();
    lines << kSafetyHeading;
    OptionalLine(lines, kSafetyCaption, safetyText, safety, kSafetyNotRead, c.separator);
    if (!safety.good) {
        return;
    }
    const double n = safety.read.value;
    if (c.numbers.load == buckling::LoadKind::Force) {
        lines << "[F] = Fkr/n = " + c.Num(c.numbers.force / n) + " Н";
    } else {
        lines << "[q] = q/n = " + c.Num(c.numbers.intensity / n) + " Н/м";
    }
}

} // namespace

std::string Number(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) {
        return "—"; // never shown: the report leaves such values out
    }
    const Decimal exact = buckling::ExactDecimal(value);
    Decimal rounded = buckling::RoundToSignificant(exact, kSignificantDigits);
    const int leading = buckling::LeadingPosition(rounded);
    if (leading >= kSignificantDigits && leading <= kLargestPlain) {
        rounded = buckling::RoundToPlaces(exact, 0); // every integer digit
    }
    return Signed(value, Laid(rounded, decimalSeparator));
}

std::string ReadValue(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) {
        return "—";
    }
    const Decimal exact = buckling::ExactDecimal(value);
    const double magnitude = std::fabs(value);
    Decimal rounded;
    // The reader takes any text past the largest double as the largest double, so for it
    // shorter digits, which round up past it, would read back too.
    const int fewest = magnitude == std::numeric_limits<double>::max() ? 17 : 1;
    for (int count = fewest; count <= 17; ++count) { // 17 digits tell any two doubles apart
        rounded = buckling::RoundToSignificant(exact, count);
        const std::string text = rounded.digits + "e" + std::to_string(rounded.exponent);
        if (rounded.digits.empty() || buckling::ReadNumber(text) == magnitude) {
            break;
        }
    }
    return Signed(value, Laid(rounded, decimalSeparator));
}

std::optional<Slenderness> TubeSlenderness(const buckling::CalcNumbers& numbers) {
    if (!(numbers.area > 0) || !(numbers.inertia > 0)) {
        return std::nullopt;
    }
    Slenderness figures;
    figures.radius = std::sqrt(numbers.inertia / numbers.area);
    figures.slenderness = numbers.mu * numbers.lengthValue / figures.radius;
    figures.stress = numbers.force / numbers.area; // N/mm^2 = MPa
    if (!(figures.radius > 0) || !std::isfinite(figures.slenderness) ||
        !std::isfinite(figures.stress)) {
        return std::nullopt;
    }
    return figures;
}

double LimitSlenderness(double modulus, double proportionalLimit) {
    return 4 * std::atan(1.0) * std::sqrt(modulus / proportionalLimit);
}

std::string ReportText(const buckling::CalcInput& input, std::string_view decimalSeparator,
                       std::string_view proportionalLimitText, std::string_view safetyText) {
    const buckling::CalcNumbers numbers =
        buckling::CalcCriticalLoadNumbers(input, decimalSeparator);
    if (numbers.warning) {
        return {};
    }
    const Context c{input, numbers, decimalSeparator};
    Lines lines;
    Inputs(lines, c);
    lines.Break();
    Section(lines, c);
    lines.Break();
    Scheme(lines, c);
    lines.Break();
    Load(lines, c);
    lines.Break();
    const std::optional<Slenderness> figures = SlendernessPart(lines, c);
    if (figures || input.section == buckling::SectionKind::Tube) {
        lines.Break();
    }
    Euler(lines, c, figures, proportionalLimitText);
    Safety(lines, c, safetyText);
    return lines.Take();
}

std::string ShortVerdict(const buckling::CalcInput& input, std::string_view decimalSeparator) {
    const buckling::CalcNumbers numbers =
        buckling::CalcCriticalLoadNumbers(input, decimalSeparator);
    if (numbers.warning) {
        return {};
    }
    const auto figures = input.section == buckling::SectionKind::Tube
                             ? TubeSlenderness(numbers)
                             : std::optional<Slenderness>();
    if (!figures) {
        return std::string(kShortInertia) + Number(numbers.inertia, decimalSeparator) + " мм⁴";
    }
    return std::string(kShortSlenderness) + Number(figures->slenderness, decimalSeparator) +
           std::string(kShortStress) + Number(figures->stress, decimalSeparator) + " МПа";
}

} // namespace report

