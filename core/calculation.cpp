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

CalcOutcome Warn(std::string_view text) {
    return CalcWarning{std::string(text)};
}

// Moment of inertia of a round tube, mm^4, from its outer diameter and inner diameter.
// atan(1) / 16 is pi / 64; a wall as thick as the radius gives a solid bar.
double TubeInertia(double outer, double inner) {
    return ((std::atan(1.0) / 16) * FourthPower(outer)) * (1 - FourthPower(inner / outer));
}

} // namespace

CalcOutcome CalcCriticalLoad(const CalcInput& input, std::string_view decimalSeparator) {
    double inertia = 0.0; // mm^4
    switch (input.section) {
    case SectionKind::None:
        return Warn(kNoSection);
    case SectionKind::Tube: {
        const double diameter = ReadNumber(input.diamInertText, decimalSeparator);
        if (!(diameter > 0)) {
            return Warn(kNoDiameter);
        }
        const double thickness = ReadNumber(input.thickText, decimalSeparator);
        if (!(thickness > 0)) {
            return Warn(kNoThickness);
        }
        // Doubling the thickness is exact (or overflows past any diameter); halving a
        // subnormal diameter would round, and let a wall past the radius through.
        if (thickness * 2 > diameter) {
            return Warn(kWallTooThick);
        }
        inertia = TubeInertia(diameter, diameter - thickness * 2);
        break;
    }
    case SectionKind::Arbitrary:
        inertia = ReadNumber(input.diamInertText, decimalSeparator);
        if (!(inertia > 0)) {
            return Warn(kNoInertia);
        }
        break;
    }
    const double modulus = ReadNumber(input.modulusText, decimalSeparator); // N/mm^2
    if (!(modulus > 0)) {
        return Warn(kNoModulus);
    }
    const double length = ReadNumber(input.lengthText, decimalSeparator); // mm
    if (!(length > 0)) {
        return Warn(kNoLength);
    }
    const double mu = SchemeCoefficient(input.scheme);
    const double piSquared = Square(4 * std::atan(1.0));
    const double force = ((inertia * (modulus * piSquared)) / Square(length)) / Square(mu);
    const double intensity = force / (length / 1000); // N per metre of length

    const bool isForce = SchemeLoadKind(input.scheme) == LoadKind::Force;
    const double shown = isForce ? force : intensity;
    // An overflow, or a length so short that its square is 0, leaves nothing to show.
    if (!std::isfinite(shown)) {
        return Warn(kOutOfRange);
    }
    return CalcResult{FormatResult(shown, decimalSeparator),
                      isForce ? "Fkr =" : "q =", isForce ? "Н" : "Н/м"};
}

} // namespace buckling
