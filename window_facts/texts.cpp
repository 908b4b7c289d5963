// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "window_facts/texts.h"

#include "core/buckling.h"

#include <charconv>
#include <system_error>

namespace texts {
namespace {

constexpr std::array<std::string_view, 6> kHelpLines{
    "Эта программа предназначена для",
    "определения критических нагрузок различных стержней.",
    "Вводите исходные данные в соответствующие окна.",
    "Нажатием на вертикальные клавиши выбора схемы нагружения",
    "и закрепления получите результат",
    "Успеха",
};
// After the title and a full stop.
constexpr std::array<std::string_view, 3> kAboutLinesAfterTitle{
    "Авторы: команда разработчиков «Кравелона»",
    "Версия 1",
    "30.03.2004г.",
};

template <std::size_t N>
std::string Joined(std::string first, const std::array<std::string_view, N>& lines) {
    for (const std::string_view line : lines) {
        if (!first.empty()) {
            first += '\r';
        }
        first += line;
    }
    return first;
}

std::string_view LoadText(buckling::LoadKind load) {
    return load == buckling::LoadKind::Force ? "сосредоточенная сила сверху"
                                             : "распределённая нагрузка по длине";
}

std::string_view FootText(buckling::Support support) {
    switch (support) {
    case buckling::Support::Free:
        return "низ свободен";
    case buckling::Support::Pinned:
        return "низ — шарнир";
    case buckling::Support::Fixed:
        return "низ — заделка";
    case buckling::Support::Guided:
        return "низ — заделка, скользящая вдоль оси";
    }
    return {};
}

// A pinned top is said to be held sideways: a listener would take an upper hinge as free.
std::string_view TopText(buckling::Support support) {
    switch (support) {
    case buckling::Support::Free:
        return "верх свободен";
    case buckling::Support::Pinned:
        return "верх — шарнир, закреплённый от бокового смещения";
    case buckling::Support::Fixed:
        return "верх — заделка";
    case buckling::Support::Guided:
        return "верх — заделка без поворота и бокового смещения, скользящая вдоль оси";
    }
    return {};
}

} // namespace

std::string HelpText() {
    return Joined({}, kHelpLines);
}

std::string AboutText() {
    return Joined(std::string(kTitle) + '.', kAboutLinesAfterTitle);
}

std::string SchemeName(int scheme) {
    const buckling::Supports supports = buckling::SchemeSupports(scheme);
    std::string name = "Схема " + std::to_string(scheme + 1) + ": ";
    name += LoadText(buckling::SchemeLoadKind(scheme));
    name += "; ";
    if (supports.foot == buckling::Support::Fixed && supports.top == buckling::Support::Fixed) {
        name += "оба конца в заделке";
    } else {
        name += FootText(supports.foot);
        name += ", ";
        name += TopText(supports.top);
    }
    if (supports.heldAtMidHeight) {
        name += "; посередине высоты — боковая опора";
    }
    return name;
}

std::string CoefficientLine(int scheme) {
    // The shortest digits that read back as the coefficient, with a comma: 0.725 as 0,725.
    char digits[32];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, buckling::SchemeCoefficient(scheme));
    std::string value(digits, error == std::errc() ? end : digits);
    for (char& c : value) {
        if (c == '.') {
            c = ',';
        }
    }
    return "μ = " + value;
}

std::string SchemeDescription(int scheme) {
    return "Коэффициент приведения длины " + CoefficientLine(scheme);
}

std::string ResultName(std::string_view unit) {
    return std::string(kResultCaption).append(", ").append(unit);
}

std::string SpokenResult(std::string_view symbol, std::string_view value, std::string_view unit) {
    std::string said(kResultCaption);
    said += ' ';
    for (const char c : symbol) {
        if (c == '=') {
            said += "равно";
        } else {
            said += c;
        }
    }
    return said.append(" ").append(value).append(" ").append(unit);
}

std::string SpokenSection(std::string_view heading, const std::vector<std::string>& boxNames) {
    std::string said(heading);
    said += ": ";
    for (std::size_t i = 0; i < boxNames.size(); ++i) {
        said += (i == 0 ? "" : "; ") + boxNames[i];
    }
    return said;
}

std::string SpokenModulus(std::string_view material, std::string_view modulus) {
    return std::string(material).append(", модуль Юнга ").append(modulus).append(" МПа");
}

} // namespace texts
