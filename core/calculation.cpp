// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "core/buckling.h"
#include "core/powers.h"

#include <cmath>

namespace buckling {
namespace {

constexpr std::string_view kNoSection = "Забыли о параметрах сечения?";
constexpr std::string_view kNoDiameter = "Забыли ввести наружный диаметр трубы";
constexpr std::string_view kNoThickness = "Забыли ввести толщину стенки";
constexpr std::string_view kWallTooThick = "Заданная толщина больше половины наружного диаметра";
constexpr std::string_view kNoInertia = "А где момент инерции сечения?";
constexpr std::string_view kNoModulus = "Забыли ввести модуль Юнга";
constexpr std::string_view kNoLength = "Забыли ввести длину стержня";
constexpr std::string_view kOutOfRange =
    "Слишком большие или слишком малые значения исходных данных";

CalcNumbers& Warn(CalcNumbers& numbers, std::string_view text) {
    numbers.warning = CalcWarning{std::string(text)};
    return numbers;
}

// Moment of inertia of a round tube, mm^4, from its outer diameter and inner diameter.
// atan(1) / 16 is pi / 64; a wall as thick as the radius gives a solid bar.
double TubeInertia(double outer, double inner) {
    return ((std::atan(1.0) / 16) * FourthPower(outer)) * (1 - FourthPower(inner / outer));
}

// Area of a round tube, mm^2: pi/4 (D - d)(D + d), which keeps a thin wall's digits
// that D^2 - d^2 would cancel.
double TubeArea(double outer, double inner) {
    return std::atan(1.0) * ((outer - inner) * (outer + inner));
}

// The section's inertia (and a tube's area) into `numbers`; false with the warning set.
bool ReadSection(const CalcInput& input, std::string_view separator, CalcNumbers& numbers) {
    switch (input.section) {
    case SectionKind::None:
        Warn(numbers, kNoSection);
        return false;
    case SectionKind::Tube: {
        numbers.diamInert = ReadLeadingNumber(input.diamInertText, separator);
        const double diameter = numbers.diamInert.value;
        if (!(diameter > 0)) {
            Warn(numbers, kNoDiameter);
            return false;
        }
        numbers.thick = ReadLeadingNumber(input.thickText, separator);
        const double thickness = numbers.thick.value;
        if (!(thickness > 0)) {
            Warn(numbers, kNoThickness);
            return false;
        }
        // Doubling the thickness is exact (or overflows past any diameter); halving a
        // subnormal diameter would round, and let a wall past the radius through.
        if (thickness * 2 > diameter) {
            Warn(numbers, kWallTooThick);
            return false;
        }
        numbers.diameter = diameter;
        numbers.thickness = thickness;
        numbers.inner = diameter - thickness * 2;
        numbers.inertia = TubeInertia(diameter, numbers.inner);
        numbers.area = TubeArea(diameter, numbers.inner);
        return true;
    }
    case SectionKind::Arbitrary:
        numbers.diamInert = ReadLeadingNumber(input.diamInertText, separator);
        numbers.inertia = numbers.diamInert.value;
        if (!(numbers.inertia > 0)) {
            Warn(numbers, kNoInertia);
            return false;
        }
        return true;
    }
    return false;
}

} // namespace

CalcNumbers CalcCriticalLoadNumbers(const CalcInput& input, std::string_view decimalSeparator) {
    CalcNumbers numbers;
    if (!ReadSection(input, decimalSeparator, numbers)) {
        return numbers;
    }
    numbers.modulus = ReadLeadingNumber(input.modulusText, decimalSeparator);
    const double modulus = numbers.modulus.value; // N/mm^2
    if (!(modulus > 0)) {
        return Warn(numbers, kNoModulus);
    }
    numbers.length = ReadLeadingNumber(input.lengthText, decimalSeparator);
    const double length = numbers.length.value; // mm
    if (!(length > 0)) {
        return Warn(numbers, kNoLength);
    }
    numbers.modulusValue = modulus;
    numbers.lengthValue = length;
    numbers.mu = SchemeCoefficient(input.scheme);
    numbers.load = SchemeLoadKind(input.scheme);
    const double piSquared = Square(4 * std::atan(1.0));
    const double mu = numbers.mu;
    numbers.force = ((numbers.inertia * (modulus * piSquared)) / Square(length)) / Square(mu);
    numbers.intensity = numbers.force / (length / 1000); // N per metre of length

    const double shown = numbers.load == LoadKind::Force ? numbers.force : numbers.intensity;
    // An overflow, or a length so short that its square is 0, leaves nothing to show.
    if (!std::isfinite(shown)) {
        return Warn(numbers, kOutOfRange);
    }
    return numbers;
}

CalcOutcome CalcCriticalLoad(const CalcInput& input, std::string_view decimalSeparator) {
    const CalcNumbers numbers = CalcCriticalLoadNumbers(input, decimalSeparator);
    if (numbers.warning) {
        return *numbers.warning;
    }
    const bool isForce = numbers.load == LoadKind::Force;
    return CalcResult{FormatResult(isForce ? numbers.force : numbers.intensity, decimalSeparator),
                      isForce ? "Fkr =" : "q =", isForce ? "Н" : "Н/м"};
}

} // namespace buckling
