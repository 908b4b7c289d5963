# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

"""What a step of an Orca session must hear, told apart from what Orca says beside it.

Orca says more than a step is about, and more on a busy machine, where its timers and the
program's events fall out otherwise: while 2000 is typed, Orca 48 may put "Текст не
выделен." (no text selected) between the echoed digits, or name the caret's line or a role
as the focus moves. A step names the words it waits for, in order, and what it is about: a
pattern that any utterance on its subject matches, such as one echoed character or a value
written with a decimal comma. Utterances on anything else are let pass; one on the subject
that is not the next word awaited (a wrong digit, an echo too many, a result said twice)
fails the step at once, and a word not heard fails it when its time is up.
"""

import re

HEARD, WAITING, WRONG = "heard", "waiting", "wrong"

# A key's echo: one character, as Orca says a typed digit.
ECHO = r"^\S$"
# A result's value, written with the decimal comma of the Russian the sessions run in (its
# one decimal, and no integer digit below 1).
VALUE = r"\d*,\d\b"


class Hearing:
    """The words a step waits for (patterns), in order, and what it is about (`about`, a
    pattern, or None: then every other utterance is let pass). Several words may be heard
    in one utterance, each after the one before."""

    def __init__(self, *words, about=None):
        self.words = words
        self.about = about

    def verdict(self, utterances):
        """(HEARD, WAITING or WRONG, and why) for what a step has brought so far."""
        awaited = 0
        for utterance in utterances:
            at, found = 0, False
            while awaited < len(self.words):
                match = re.search(self.words[awaited], utterance[at:])
                if not match:
                    break
                awaited, at, found = awaited + 1, at + match.end(), True
            if not found and self.about is not None and re.search(self.about, utterance):
                awaiting = f"/{self.words[awaited]}/" if awaited < len(self.words) else "nothing more"
                return WRONG, f"{utterance!r} heard, on /{self.about}/, awaiting {awaiting}"
        if awaited < len(self.words):
            return WAITING, f"/{self.words[awaited]}/ not heard"
        return HEARD, ""

    def __str__(self):
        words = " then ".join(f"/{word}/" for word in self.words) or "nothing"
        return words + (f", on /{self.about}/" if self.about else "")


def echoes(text):
    """Each character of a typed `text`, echoed."""
    return Hearing(*(f"^{re.escape(c)}$" for c in text), about=ECHO)
