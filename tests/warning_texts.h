// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The warnings the calculation gives, letter for letter as the user reads them. They are
// written out apart from the program's own copy, so that a changed letter fails the tests.
#pragma once

#include <array>
#include <string>

namespace warning_texts {

inline const std::string kNoSection = "Забыли о параметрах сечения?";
inline const std::string kNoDiameter = "Забыли ввести наружный диаметр трубы";
inline const std::string kNoThickness = "Забыли ввести толщину стенки";
inline const std::string kWallTooThick = "Заданная толщина больше половины наружного диаметра";
inline const std::string kNoInertia = "А где момент инерции сечения?";
inline const std::string kNoModulus = "Забыли ввести модуль Юнга";
inline const std::string kNoLength = "Забыли ввести длину стержня";
inline const std::string kOutOfRange = "Слишком большие или слишком малые значения исходных данных";

inline const std::array kAll{kNoSection, kNoDiameter, kNoThickness, kWallTooThick,
                             kNoInertia, kNoModulus,  kNoLength,    kOutOfRange};

} // namespace warning_texts
