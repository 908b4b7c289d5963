// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Every text the window shows or speaks, in UTF-8, kept here once. The warnings, the
// material names and the result's own texts are the core's (core/buckling.h).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

inline constexpr std::string_view kTitle = "Кравелон стержня трубчатого сечения (I версия)";
// The program's short name, as an installed web page is listed under.
inline constexpr std::string_view kAppName = "Кравелон";
inline constexpr std::string_view kWarningTitle = "Внимание!!!";

// The section box: its heading before a kind is chosen, the kinds, and the heading, the
// symbols and the units of each kind (tube, arbitrary section). Which of them the box
// shows for each kind is window_facts/section_view.h's.
inline constexpr std::string_view kSectionHeading = "Параметры сечения";
inline constexpr std::array<std::string_view, 2> kSectionKinds{"Труба", "Произвольное сечение"};
inline constexpr std::array<std::string_view, 2> kKindHeadings{
    "Размеры сечения трубы", "Минимальный главный момент инерции сечения"};
inline constexpr std::array<std::string_view, 2> kFirstSymbols{"D =", "I ="};
inline constexpr std::string_view kThickSymbol = "s =";
inline constexpr std::array<std::string_view, 2> kFirstUnits{"мм", "мм^4"};
inline constexpr std::string_view kThickUnit = "мм";

// Captions.
inline constexpr std::string_view kMaterial = "Материал"; // the material box, shown and heard
inline constexpr std::string_view kModulusCaption = "Модуль Юнга, МПа";
inline constexpr std::string_view kLengthCaption = "Длина стержня, мм";
inline constexpr std::string_view kResultCaption = "Критическая нагрузка"; // shown with ":"
inline constexpr std::string_view kAboutButton = "О программе";
inline constexpr std::string_view kHelpButton = "HELP";

// The boxes' names for screen readers where no caption names them: the first section box
// by kind (tube, arbitrary section), the second, and the material box's list.
inline constexpr std::array<std::string_view, 2> kFirstBoxNames{
    "Наружный диаметр D, мм", "Минимальный главный момент инерции сечения I, мм⁴"};
inline constexpr std::string_view kThickBoxName = "Толщина стенки s, мм";
inline constexpr std::string_view kMaterialListName = "Список материалов";

// The help and about boxes: titles, and their lines joined with a carriage return (code 13).
inline constexpr std::string_view kHelpTitle = "Справка"; // also what "HELP" says to a reader
inline constexpr std::string_view kAboutTitle = kAboutButton;
std::string HelpText();
std::string AboutText();

// A scheme button's name for screen readers, what its picture shows: "Схема 3:
// сосредоточенная сила сверху; низ — заделка, верх свободен". `scheme` is 0..9.
std::string SchemeName(int scheme);
// The effective-length coefficient as the scheme's picture prints it: "μ = 0,7".
std::string CoefficientLine(int scheme);
// A scheme button's description: its coefficient line, in words before it.
std::string SchemeDescription(int scheme);

// The result box's name for screen readers once it shows a result in `unit`: "Критическая
// нагрузка, Н". Before the first result it is kResultCaption alone.
std::string ResultName(std::string_view unit);

// What is spoken after a result: its symbol, value and unit, with "=" in words, as the
// readers that speak announcements without punctuation would drop it.
std::string SpokenResult(std::string_view symbol, std::string_view value, std::string_view unit);
// What is spoken after a section pick: the section box's new heading, then the names of
// the boxes it now shows.
std::string SpokenSection(std::string_view heading, const std::vector<std::string>& boxNames);
// What is spoken after a material pick: the material, then the modulus it wrote.
std::string SpokenModulus(std::string_view material, std::string_view modulus);

} // namespace texts
