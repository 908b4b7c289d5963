# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

"""The verdicts of hearing.Hearing on heard sequences as Orca gives them: incidental words
let pass wherever they fall, a wrong or a missing word not. Runs without Orca."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hearing import ECHO, HEARD, VALUE, WAITING, WRONG, Hearing, echoes  # noqa: E402

RESULT = "Критическая нагрузка Fkr равно 89385,3 Н"
PRESS = Hearing("пробел", RESULT, about=VALUE)
TITLE_THEN_WARNING = Hearing("Внимание!!!", "Забыли о параметрах сечения?")

# (what, the step's hearing, what Orca said, the verdict)
ROWS = [
    ("the digits alone", echoes("2000"), ["2", "0", "0", "0"], HEARD),
    ("the selection said between them (Orca 48, busy)", echoes("2000"),
     ["2", "0", "Текст не выделен.", "0", "0"], HEARD),
    ("the caret's words before and after", echoes("50"),
     ["Выделено", "5", "0", "пусто", "Текст не выделен."], HEARD),
    ("a digit missing", echoes("2000"), ["2", "0", "Текст не выделен.", "0"], WAITING),
    ("none yet", echoes("2000"), [], WAITING),
    ("a wrong digit", echoes("2000"), ["2", "0", "9", "0", "0"], WRONG),
    ("an echo too many", echoes("2000"), ["2", "0", "0", "0", "0"], WRONG),
    ("the digits out of order", echoes("50"), ["0", "5"], WRONG),
    ("the result after the key", PRESS, ["пробел", RESULT], HEARD),
    ("the result with the focus's words around it", PRESS,
     ["пробел", "кнопка", RESULT, "Текст не выделен."], HEARD),
    ("the result twice", PRESS, ["пробел", RESULT, RESULT], WRONG),
    ("a wrong result", PRESS, ["пробел", "Критическая нагрузка Fkr равно 89385,4 Н"], WRONG),
    ("the result before its key", PRESS, [RESULT, "пробел"], WRONG),
    ("the key, the result not yet", PRESS, ["пробел", "кнопка"], WAITING),
    ("the box's title, then its line", TITLE_THEN_WARNING,
     ["Внимание!!!", "диалог", "Забыли о параметрах сечения?"], HEARD),
    ("both in one utterance", TITLE_THEN_WARNING,
     ["Внимание!!! Забыли о параметрах сечения?"], HEARD),
    ("the line without the title", TITLE_THEN_WARNING, ["Забыли о параметрах сечения?"], WAITING),
    ("a name among the focus's words", Hearing("Длина стержня, мм"),
     ["Длина стержня, мм", "поле ввода", "Текст не выделен."], HEARD),
    ("another control named", Hearing("Длина стержня, мм"), ["Модуль Юнга, МПа"], WAITING),
    ("a step that waits for nothing", Hearing(), ["Схема 1"], HEARD),
]


class HearingTest(unittest.TestCase):
    def test_verdicts(self):
        for what, hearing, heard, verdict in ROWS:
            with self.subTest(what):
                got, why = hearing.verdict(heard)
                self.assertEqual(got, verdict, f"{hearing} over {heard}: {why}")
                self.assertEqual(bool(why), verdict != HEARD, why)

    def test_an_echo_is_one_character(self):
        self.assertEqual(Hearing(about=ECHO).verdict(["Текст не выделен."])[0], HEARD)
        self.assertEqual(Hearing(about=ECHO).verdict(["5"])[0], WRONG)

    def test_a_value_is_a_number_with_its_comma(self):
        # A scheme's coefficient, said with the button, is no result.
        self.assertEqual(Hearing(about=VALUE).verdict(["μ = 0,725", "μ = 1"])[0], HEARD)
        self.assertEqual(Hearing(about=VALUE).verdict(["равно ,0 Н"])[0], WRONG)


if __name__ == "__main__":
    unittest.main(verbosity=2)
