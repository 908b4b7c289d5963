# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

"""The texts the screen-reader sessions expect: the tests' own copy (tests/warning_texts.h),
which the build writes as JSON and names in KRAVELON_TEST_TEXTS, with the number of schemes."""

import json
import os


def texts():
    path = os.environ.get("KRAVELON_TEST_TEXTS")
    if not path:
        raise SystemExit("KRAVELON_TEST_TEXTS names no file: set it to the build's "
                         "tests/expected_texts.json")
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def spoken_result(t, load, digits):
    """What is spoken after a result of `load` (0: a force, 1: a distributed load)."""
    return t["spokenResults"][load].replace("{}", digits)
