# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

"""What the screen-reader sessions over AT-SPI share: their checks and log, the event loop
they wait in, and the walk through an accessible tree."""

import sys
import time

from gi.repository import GLib

timeout = 10.0  # seconds for anything the program is asked to do; a session may set its own
failures = []
heard = []  # what a reader would speak, step by step, for the log


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL: " + what, flush=True)
    return ok


def pump(until, seconds=None):
    """Runs the event loop until until() holds or the time is up; returns until()."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + (timeout if seconds is None else seconds)
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.01)
    return until()


def fresh(accessible):
    accessible.clear_cache()
    return accessible


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def finish(passed):
    """Prints what was heard, then exits 1 after a failed check, or prints `passed`."""
    for line in heard:
        print("heard: " + line)
    if failures:
        print(f"{len(failures)} failure(s)")
        sys.exit(1)
    print(passed)
