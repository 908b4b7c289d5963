// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The program's texts, letter for letter as the user reads or hears them, for every test:
// the C++ tests read them here, the page's and the screen-reader tests as JSON
// (tests/expected_texts.cpp). They are written out apart from the program's own copy, so
// that a changed letter fails the tests. A text is written once; a list is in the order of
// the program's own: tube then arbitrary section, force then distributed load.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace warning_texts {

// The warnings the calculation gives.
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

// The window's title and captions, the boxes' titles, and an installed page's name.
inline const std::string kAppName = "Кравелон";
inline const std::string kTitle = "Кравелон стержня трубчатого сечения (I версия)";
inline const std::string kWarningTitle = "Внимание!!!";
inline const std::string kOk = "OK"; // the page's boxes' one button
inline const std::string kModulusCaption = "Модуль Юнга, МПа";
inline const std::string kLengthCaption = "Длина стержня, мм";
inline const std::string kAboutButton = "О программе";
inline const std::string kHelpButton = "HELP";

// The section box: its heading before a kind is chosen, the kinds, and what each brings.
inline const std::string kSectionHeading = "Параметры сечения";
inline const std::string kTube = "Труба";
inline const std::string kArbitrary = "Произвольное сечение";
inline const std::string kTubeHeading = "Размеры сечения трубы";
inline const std::string kArbitraryHeading = "Минимальный главный момент инерции сечения";
inline const std::string kDiameterSymbol = "D =";
inline const std::string kInertiaSymbol = "I =";
inline const std::string kWallSymbol = "s =";
inline const std::string kMillimetres = "мм"; // the diameter's and the wall's unit
inline const std::string kInertiaUnit = "мм^4";
inline const std::array kKinds{kTube, kArbitrary};
inline const std::array kKindHeadings{kTubeHeading, kArbitraryHeading};
inline const std::array kFirstSymbols{kDiameterSymbol, kInertiaSymbol};
inline const std::array kFirstUnits{kMillimetres, kInertiaUnit};

// The material list's rows and the modulus each pick writes.
inline const std::string kMaterial = "Материал";
inline const std::array<std::string, 4> kMaterials{"Сталь", "Алюминий", "Медь", "Титан"};
inline const std::array<std::string, 4> kModuli{"2e+5", "6.8e+4", "1e+5", "1.2e+5"};

// The result: its caption, and the symbol and unit of a force and of a distributed load.
inline const std::string kResultName = "Критическая нагрузка"; // the result box's name too
inline const std::string kResultCaption = kResultName + ":";
inline const std::string kForceSymbol = "Fkr =";
inline const std::string kForceUnit = "Н";
inline const std::string kDistributedSymbol = "q =";
inline const std::string kDistributedUnit = "Н/м";
inline const std::array kResultSymbols{kForceSymbol, kDistributedSymbol};
inline const std::array kResultUnits{kForceUnit, kDistributedUnit};

// The help box and the about box, each titled and then line by line.
inline const std::string kHelpTitle = "Справка";
inline const std::array<std::string, 6> kHelpLines{
    "Эта программа предназначена для",
    "определения критических нагрузок различных стержней.",
    "Вводите исходные данные в соответствующие окна.",
    "Нажатием на вертикальные клавиши выбора схемы нагружения",
    "и закрепления получите результат",
    "Успеха",
};
inline const std::string kAboutTitle = kAboutButton;
inline const std::array<std::string, 4> kAboutLines{
    kTitle + ".",
    "Авторы: команда разработчиков «Кравелона»",
    "Версия 1",
    "30.03.2004г.",
};

// The scheme buttons' names and descriptions, scheme 1 first.
inline const std::array<std::string, 10> kSchemeNames{
    "Схема 1: сосредоточенная сила сверху; низ — шарнир, верх — шарнир, закреплённый от "
    "бокового смещения",
    "Схема 2: распределённая нагрузка по длине; низ — шарнир, верх — шарнир, закреплённый от "
    "бокового смещения",
    "Схема 3: сосредоточенная сила сверху; низ — заделка, верх свободен",
    "Схема 4: распределённая нагрузка по длине; низ — заделка, верх свободен",
    "Схема 5: сосредоточенная сила сверху; низ — заделка, верх — заделка без поворота и "
    "бокового смещения, скользящая вдоль оси",
    "Схема 6: распределённая нагрузка по длине; оба конца в заделке",
    "Схема 7: сосредоточенная сила сверху; низ — заделка, верх — шарнир, закреплённый от "
    "бокового смещения",
    "Схема 8: распределённая нагрузка по длине; низ — заделка, верх — шарнир, закреплённый от "
    "бокового смещения",
    "Схема 9: распределённая нагрузка по длине; низ — шарнир, верх — заделка",
    "Схема 10: сосредоточенная сила сверху; низ — шарнир, верх — шарнир, закреплённый от "
    "бокового смещения; посередине высоты — боковая опора",
};
inline const std::array<std::string, 10> kSchemeDescriptions{
    "Коэффициент приведения длины μ = 1",     "Коэффициент приведения длины μ = 0,725",
    "Коэффициент приведения длины μ = 2",     "Коэффициент приведения длины μ = 1,12",
    "Коэффициент приведения длины μ = 0,5",   "Коэффициент приведения длины μ = 0,365",
    "Коэффициент приведения длины μ = 0,7",   "Коэффициент приведения длины μ = 0,433",
    "Коэффициент приведения длины μ = 0,576", "Коэффициент приведения длины μ = 0,5",
};

// What screen readers are told: the boxes' names, and what a pick or a result speaks.
inline const std::string kDiameterBoxName = "Наружный диаметр D, мм";
inline const std::string kInertiaBoxName = "Минимальный главный момент инерции сечения I, мм⁴";
inline const std::string kWallBoxName = "Толщина стенки s, мм";
inline const std::string kMaterialListName = "Список материалов";
inline const std::array kFirstBoxNames{kDiameterBoxName, kInertiaBoxName};
// Before a result, after a force and after a distributed load.
inline const std::array kResultBoxNames{kResultName, kResultName + ", " + kForceUnit,
                                        kResultName + ", " + kDistributedUnit};
// A section pick speaks the heading and the boxes it shows.
inline const std::string kSpokenTube = kTubeHeading + ": " + kDiameterBoxName + "; " + kWallBoxName;
inline const std::string kSpokenArbitrary = kArbitraryHeading + ": " + kInertiaBoxName;
inline const std::array kSpokenSections{kSpokenTube, kSpokenArbitrary};
// A material pick speaks what it wrote, as "Сталь, модуль Юнга 2e+5 МПа".
inline const std::array<std::string, 4> kSpokenModuli = [] {
    std::array<std::string, 4> spoken;
    for (std::size_t i = 0; i < spoken.size(); ++i) {
        spoken[i] = kMaterials[i] + ", модуль Юнга " + kModuli[i] + " МПа";
    }
    return spoken;
}();
// A result of a force and of a distributed load, "{}" standing for the value's digits.
inline const std::array<std::string, 2> kSpokenResults{"Критическая нагрузка Fkr равно {} Н",
                                                       "Критическая нагрузка q равно {} Н/м"};

} // namespace warning_texts

// ---- The report of a calculation, for the C++ tests ----------------------------------
// Its headings, captions and phrases, letter for letter, apart from the program's own copy.
namespace warning_texts::calc_report {

inline const std::string kInputsHeading = "Исходные данные";
inline const std::string kTubeHeading = "Сечение: труба";
inline const std::string kArbitraryHeading = "Сечение: произвольное";
inline const std::string kSchemeHeading = "Схема закрепления и нагружения";
inline const std::string kLoadHeading = "Критическая нагрузка";
inline const std::string kSlendernessHeading = "Гибкость и критическое напряжение";
inline const std::string kEulerHeading = "Применимость формулы Эйлера";
inline const std::string kSafetyHeading = "Допускаемая нагрузка";

// The inputs' captions, each with its unit, before the text as typed.
inline const std::string kDiameter = "Наружный диаметр D, мм: ";
inline const std::string kThick = "Толщина стенки s, мм: ";
inline const std::string kInertia = "Момент инерции сечения I, мм⁴: ";
inline const std::string kModulus = "Модуль Юнга E, МПа: ";
inline const std::string kLength = "Длина стержня L, мм: ";
inline const std::string kLimit = "Предел пропорциональности σпц, МПа: ";
inline const std::string kSafety = "Коэффициент запаса n: ";
inline const std::string kLimitNotRead = "значение не прочитано: нужно положительное число";
inline const std::string kSafetyNotRead = "значение не прочитано: нужно число не меньше 1";

inline const std::string kNoArea =
    "Площадь сечения не задана, поэтому гибкость λ и напряжение σкр не вычисляются, "
    "а применимость формулы Эйлера не проверяется.";
inline const std::string kZeroInertia =
    "Стенка так тонка, что момент инерции в пределах точности чисел равен 0: гибкость λ, "
    "напряжение σкр и применимость формулы Эйлера не вычисляются.";
inline const std::string kEulerRule =
    "Формула Эйлера верна, пока критическое напряжение σкр не выше предела "
    "пропорциональности материала σпц, то есть при λ ≥ λпред = π·√(E/σпц). Например, для "
    "стали Ст3 σпц = 200 МПа, и λпред ≈ 100 при E = 2·10⁵ МПа.";
inline const std::string kEulerHolds = "формула Эйлера применима.";
// "{σкр}" and "{σпц}" stand for the two stresses' digits.
inline const std::string kEulerFails =
    "формула Эйлера неприменима: σкр = {σкр} МПа выше σпц = {σпц} МПа, и сила Эйлера "
    "завышает нагрузку, которую выдерживает стержень.";

// The tube 50 x 5 mm of steel, 2000 mm long, on scheme 1, with a decimal comma, a limit of
// proportionality of 200 MPa and a safety factor of 2.
inline const std::string kWorkedExample = R"(Исходные данные
Наружный диаметр D, мм: «50» — прочитано как 50
Толщина стенки s, мм: «5» — прочитано как 5
Модуль Юнга E, МПа: «2e+5» — прочитано как 200000
Длина стержня L, мм: «2000» — прочитано как 2000

Сечение: труба
D = 50 мм
s = 5 мм
d = D − 2s = 40 мм
I = π(D⁴ − d⁴)/64 = 181132 мм⁴
A = π(D² − d²)/4 = 706,9 мм²
i = √(I/A) = 16,01 мм

Схема закрепления и нагружения
Схема 1: сосредоточенная сила сверху; низ — шарнир, верх — шарнир, закреплённый от бокового смещения
Коэффициент приведения длины μ = 1
μL = 2000 мм

Критическая нагрузка
Fkr = π²EI/(μL)² = 89385,3 Н

Гибкость и критическое напряжение
λ = μL/i = 124,9
σкр = Fkr/A = π²E/λ² = 126,5 МПа

Применимость формулы Эйлера
Предел пропорциональности σпц, МПа: «200» — прочитано как 200
λпред = π·√(E/σпц) = 99,35
λ = 124,9 ≥ λпред = 99,35: формула Эйлера применима.

Допускаемая нагрузка
Коэффициент запаса n: «2» — прочитано как 2
[F] = Fkr/n = 44693 Н
)";

// The report in short, the result box's tooltip and description (the page's title and
// description of it too): "{λ}", "{σкр}" and "{I}" stand for the digits.
inline const std::string kShortTube = "Гибкость λ = {λ}; критическое напряжение σкр = {σкр} МПа";
inline const std::string kShortInertia = "Момент инерции сечения I = {I} мм⁴";

// The report's window and the page's part: the title, the item of the result box's menu,
// the captions of the two optional boxes, the buttons and the page's link.
inline const std::string kReportTitle = "Подробный расчёт";
inline const std::string kReportMenuItem = "Подробный расчёт…";
inline const std::string kLimitBoxCaption = "Предел пропорциональности σпц, МПа";
inline const std::string kSafetyBoxCaption = "Коэффициент запаса n";
inline const std::string kCopyButton = "Копировать";
inline const std::string kPrintButton = "Печать…";   // the window's, which opens the dialog
inline const std::string kPagePrintButton = "Печать"; // the page's, the browser's own print
inline const std::string kCloseButton = "Закрыть";
inline const std::string kLinkText = "Ссылка на этот расчёт";

} // namespace warning_texts::calc_report
