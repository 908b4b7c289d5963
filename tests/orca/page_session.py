# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

"""The web page by ear: the real Orca screen reader over the page in Chromium, driven with
real keys, as orca_session.py drives the program. It checks what Orca speaks of its own
accord, from the page's live region, with the focus left where it is: the heading after
the section pick, the modulus after the material pick, the result after each scheme press
(the same result twice, spoken twice), and the warning's box as it opens.

Run by run_orca.sh --page, which makes the desktop, with the texts expected named in
KRAVELON_TEST_TEXTS (tests/atspi/expected.py). Usage: page_session.py SITE_DIR OUT_DIR
"""

import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "page_reader"))

import browser  # noqa: E402
import orca_session as orca  # noqa: E402
from hearing import VALUE, Hearing, echoes  # noqa: E402
from orca_session import expected, keys, typed  # noqa: E402

TABS = 30  # at most this many Tabs from the page's start to a control
QUIET = 1.0  # seconds without a word, after which Orca is taken to have caught up


def quiet(log):
    """Waits until Orca has said nothing for QUIET seconds: the browser tells Orca of a
    page's loading late, and a key pressed while Orca catches up on it can go astray."""
    deadline = time.monotonic() + orca.WAIT
    count, since = log.count(), time.monotonic()
    while time.monotonic() - since < QUIET and time.monotonic() < deadline:
        time.sleep(0.05)
        if log.count() != count:
            count, since = log.count(), time.monotonic()


# Orca's settings for the page:
# - No reading of the whole page as it loads (say-all): the reading moves Orca's caret, and
#   the browser's Tab goes on from the caret. The browser tells Orca of the load late (each
#   session waits for it, below), and a first Tab went on from wherever the reading had got
#   to, or was taken for the control the reading named.
# - No moves of Orca's own in a page: in browse mode, Orca takes letters and digits for
#   structural navigation (5: the next heading of level 5) and arrows for its caret, and
#   going into a text box does not always bring focus mode. Without them, every key
#   reaches the page, as in focus mode. (Sticky focus mode, Orca+A twice, needs the two
#   presses within Orca's double-press time, which a loaded machine does not keep: Orca
#   times each key as it takes it in, not as it was pressed.)
SETTINGS = {"sayAllOnLoad": False, "structuralNavigationEnabled": False,
            "caretNavigationEnabled": False}
# A click on the page's blank margin, beside the window's controls, from where the browser's
# Tab goes on to the first of them, wherever Orca's caret was left as the page loaded (past
# the page's end in the browser's bar, Orca 43 says nothing of the first control a Tab
# brings). The browser's window is 1024 px wide at the screen's top left; the window's
# controls stand in the middle 719 px of it.
TOP = ("click beside the controls", lambda: xdotool("mousemove", "20", "400", "click", "1"),
       Hearing())


def xdotool(*commands):
    subprocess.run(["xdotool", *commands], check=True, timeout=orca.WAIT)


# The line of Orca's log that says Orca was told of the page's load (Orca 43 and 48 alike).
LOADED = "document:load-complete for [document web"


def loaded(page, log):
    """Starts the browser on the page and waits until Orca has been told that the page has
    loaded: as it learns of the load, Orca moves its caret and reads the line there, which
    after the session's first Tab would be taken for what the Tab brought."""

    def action():
        start = log.line_count()
        page.start()
        if not orca.wait_until(lambda: log.has_line(start, LOADED)):
            orca.failures.append("Orca was not told that the page had loaded")

    return action


def tab_until(log, pattern):
    """Tab, until Orca names the control `pattern` matches (the page's Tab order is its own)."""

    def action():
        for _ in range(TABS):
            start = log.count()
            keys("Tab")
            if orca.wait_for(log, start, pattern, timeout=3)[0] == orca.HEARD:
                return

    return action


def tube_calculation(page, log, t):
    result = Hearing(re.escape(expected.spoken_result(t, 0, orca.RESULT)), about=VALUE)
    return [
        ("start the browser on the page", loaded(page, log), re.escape(t["title"])),
        TOP,
        ("Tab to the tube", tab_until(log, re.escape(t["kinds"][0])), re.escape(t["kinds"][0])),
        # The pick: the new heading and the boxes that came with it, from the live region.
        ("Space on the tube", lambda: keys("space"), re.escape(t["spokenSections"][0])),
        ("Tab", lambda: keys("Tab"), re.escape(t["firstBoxNames"][0])),
        ("type 50", lambda: typed("50"), echoes("50")),
        ("Tab", lambda: keys("Tab"), re.escape(t["thickBoxName"])),
        ("type 5", lambda: typed("5"), echoes("5")),
        ("Tab", lambda: keys("Tab"), re.escape(t["material"])),
        # The pick is followed by the modulus it wrote.
        ("Down: steel", lambda: keys("Down"), re.escape(t["spokenModuli"][0])),
        ("Tab", lambda: keys("Tab"), re.escape(t["modulusCaption"])),
        ("Tab", lambda: keys("Tab"), re.escape(t["lengthCaption"])),
        ("type 2000", lambda: typed("2000"), echoes("2000")),
        ("Tab", lambda: keys("Tab"), re.escape(t["schemeNames"][0])),
        # Each press is followed by its result, once, the same result again included.
        ("Space on scheme 1", lambda: keys("space"), result),
        ("Space on scheme 1 again", lambda: keys("space"), result),
        ("close the browser", page.stop, Hearing()),
    ]


def no_section(page, log, t):
    scheme = re.escape(t["schemeNames"][0])
    return [
        ("start the browser again", loaded(page, log), re.escape(t["title"])),
        TOP,
        ("Tab to scheme 1", tab_until(log, scheme), scheme),
        # The box's line, as it opens with the focus on its OK. Its title is said too, mostly:
        # Orca reads the dialog's name as Chromium has it when the focus moves in, which at
        # times is still empty (page_session.py in tests/page_reader checks the name).
        ("Space on scheme 1", lambda: keys("space"), re.escape(t["warnings"]["noSection"])),
        # OK closes the box. The focus goes back to the pressed button (the AT-SPI session
        # checks it), which Orca 43 does not say again: the step is only heard.
        ("Space on OK", lambda: keys("space"), Hearing()),
        ("close the browser", page.stop, Hearing()),
    ]


def main():
    site, out = sys.argv[1:3]
    orca.start_session()
    started = time.monotonic()
    t = expected.texts()
    browser.enable_accessibility_bus()
    log = orca.OrcaLog(os.path.join(out, "orca.log"))
    reader = orca.Reader(log, out, SETTINGS)
    page = None
    try:
        page = browser.Page(site, out)
        for steps in (tube_calculation, no_section):
            if not reader.restart():
                break
            orca.run(log, steps(page, log, t), lambda: quiet(log))
    except orca.OutOfTime as error:
        orca.failures.append(str(error))
    finally:
        orca.stop_clock()
        if page is not None:
            page.close()
        reader.stop()
    orca.report(started, "Orca session on the page")


if __name__ == "__main__":
    main()
