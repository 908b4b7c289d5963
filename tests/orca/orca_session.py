# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

"""A tube calculation by ear: the real Orca screen reader, driven with real keys.

Orca's debug log names each utterance ("SPEECH OUTPUT:"); every step below presses keys and
waits until Orca has said what that step must bring (hearing.py: Orca's incidental words
beside it let pass, a wrong word not). Orca writes its log through a terminal, which it
flushes line by line, so that each utterance is there as soon as it is spoken.

Run by run_orca.sh, which makes the desktop, with the texts expected named in
KRAVELON_TEST_TEXTS (tests/atspi/expected.py). Usage: orca_session.py PROGRAM OUT_DIR
"""

import json
import os
import re
import signal
import subprocess
import sys
import threading
import time
import tty

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "atspi"))

import expected  # noqa: E402
from hearing import HEARD, VALUE, WAITING, Hearing, echoes  # noqa: E402

WAIT = 20.0  # seconds for Orca to say what a step brings
# Seconds for a whole session, below the test's own limit (300 s), so that a session that
# hangs or falls behind still ends by itself and says what Orca said up to then.
LIMIT = 200.0
RESULT = "89385,3"  # the tube's on the first scheme
# Orca's echo of the key that presses a button.
SPACE = "пробел"

failures = []
deadline = time.monotonic() + LIMIT  # moved on by start_session()


class OutOfTime(Exception):
    pass


def start_session():
    """Starts the session's clock. Past LIMIT, the step under way is interrupted wherever it
    waits (OutOfTime), so that the session can close what it opened and report."""
    global deadline
    deadline = time.monotonic() + LIMIT

    def out_of_time(signum, frame):
        raise OutOfTime(f"the session's {LIMIT:.0f} s were up")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(int(LIMIT))


def stop_clock():
    signal.alarm(0)


class OrcaLog:
    """Orca's debug log as it is written: its utterances in order, and the whole log kept."""

    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:[\[{]|$)")

    def __init__(self, path):
        self.master, slave = os.openpty()
        tty.setraw(slave)  # lines as Orca writes them, without a terminal's translation
        self.slave_name = os.ttyname(slave)
        self._slave = slave
        self._file = open(path, "wb")
        self._lock = threading.Lock()
        self.utterances = []
        self.lines = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            self._file.write(chunk)
            self._file.flush()
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                line = line.decode("utf-8", "replace")
                found = self.UTTERANCE.search(line)
                with self._lock:
                    self.lines.append(line)
                    if found:
                        self.utterances.append(found.group(1).strip())

    def count(self):
        with self._lock:
            return len(self.utterances)

    def since(self, start):
        with self._lock:
            return self.utterances[start:]

    def line_count(self):
        with self._lock:
            return len(self.lines)

    def wait_quiet(self, quiet=0.5, most=5.0):
        """Waits until no line has come for `quiet` seconds (or `most` have passed)."""
        until = time.monotonic() + most
        lines, since = self.line_count(), time.monotonic()
        while time.monotonic() < until and time.monotonic() - since < quiet:
            time.sleep(0.05)
            if self.line_count() != lines:
                lines, since = self.line_count(), time.monotonic()

    def has_line(self, start, text):
        """Whether a line of the log from line `start` on holds `text`."""
        with self._lock:
            return any(text in line for line in self.lines[start:])

    def events_since(self, start, most=40):
        """The events Orca was told of, and those it ignored, from log line `start` on: what
        a failed step prints, to tell an event that never came from one that Orca dropped."""
        with self._lock:
            lines = self.lines[start:]
        wanted = [line.strip() for line in lines
                  if "EVENT MANAGER: object:" in line or "Ignoring" in line]
        return wanted[:most]


def spoken(utterances):
    return " | ".join(utterances)


def wait_until(condition, timeout=WAIT):
    """Waits until condition() holds, for `timeout` seconds and not past the session's end."""
    until = min(time.monotonic() + timeout, deadline)
    while time.monotonic() < until:
        if condition():
            return True
        time.sleep(0.05)
    return False


def wait_for(log, start, hearing, timeout=WAIT):
    """Waits until what Orca said from utterance `start` on is heard by `hearing` (a Hearing,
    or a pattern), or has gone wrong for it; returns the verdict and why."""
    if not isinstance(hearing, Hearing):
        hearing = Hearing(hearing)
    wait_until(lambda: hearing.verdict(log.since(start))[0] != WAITING, timeout)
    return hearing.verdict(log.since(start))


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True, timeout=WAIT)


def typed(text):
    subprocess.run(["xdotool", "type", text], check=True, timeout=WAIT)


class Program:
    def __init__(self, path, out):
        self.path, self.out, self.process = path, out, None

    def start(self):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", LC_ALL="ru_RU.UTF-8")
        with open(os.path.join(self.out, "program.log"), "ab") as log:
            self.process = subprocess.Popen([self.path], env=env, stderr=log)

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=WAIT)


def material_box(t):
    """The material box on focus: its name, then its role (worded by each Orca its own way)."""
    return Hearing(re.escape(t["material"]), "спис")


# The steps of a session: what the user does, and what Orca must say of it (a Hearing, or a
# pattern that one utterance must match).
def tube_calculation(program, t):
    result = re.escape(expected.spoken_result(t, 0, RESULT))
    verdict = t["report"]["tubeVerdict"].replace("{λ}", "124,9").replace("{σкр}", "126,5")
    return [
        ("start the program", program.start, re.escape(t["kinds"][0])),
        # The pick names the new heading and the boxes that came with it.
        ("Space on the tube", lambda: keys("space"), re.escape(t["spokenSections"][0])),
        ("Tab", lambda: keys("Tab"), re.escape(t["kinds"][1])),
        ("Tab", lambda: keys("Tab"), re.escape(t["firstBoxNames"][0])),
        ("type 50", lambda: typed("50"), echoes("50")),
        ("Tab", lambda: keys("Tab"), re.escape(t["thickBoxName"])),
        ("type 5", lambda: typed("5"), echoes("5")),
        ("Tab", lambda: keys("Tab"), material_box(t)),
        # The pick is followed by the modulus it wrote.
        ("Down: steel", lambda: keys("Down"),
         Hearing(re.escape(t["materials"][0]), re.escape(t["moduli"][0]))),
        # The box filled by the pick, read as it takes the focus: its name, then its text.
        ("Tab", lambda: keys("Tab"),
         Hearing(re.escape(t["modulusCaption"]), re.escape(t["moduli"][0]))),
        ("Tab", lambda: keys("Tab"), re.escape(t["lengthCaption"])),
        ("type 2000", lambda: typed("2000"), echoes("2000")),
        ("Tab", lambda: keys("Tab"), re.escape(t["schemeNames"][0])),
        # Each press is followed by its result, once, after Orca's echo of the key.
        ("Space on scheme 1", lambda: keys("space"), Hearing(SPACE, result, about=VALUE)),
        ("Space on scheme 1 again", lambda: keys("space"), Hearing(SPACE, result, about=VALUE)),
        # Past the other nine schemes to the result box: its name, then the report in short.
        ("Tab ten times", lambda: keys(*["Tab"] * 10),
         Hearing(re.escape(t["resultBoxNames"][1]), re.escape(verdict))),
        # The report's item, the menu's last: the report window opens, read from its start.
        ("Menu, Up, Return", open_report,
         Hearing(re.escape(t["report"]["title"]) + "(?!…)", re.escape(t["report"]["inputsHeading"]))),
        ("close the window", program.stop, Hearing()),
    ]


def open_report():
    keys("Menu")
    time.sleep(0.5)  # the menu up, with nothing chosen
    keys("Up", "Return")


def no_section(program, t):
    scheme = re.escape(t["schemeNames"][0])
    return [
        ("start the program again", program.start, re.escape(t["kinds"][0])),
        ("Tab", lambda: keys("Tab"), re.escape(t["kinds"][1])),
        ("Tab", lambda: keys("Tab"), material_box(t)),
        ("Tab", lambda: keys("Tab"), re.escape(t["modulusCaption"])),
        ("Tab", lambda: keys("Tab"), re.escape(t["lengthCaption"])),
        ("Tab", lambda: keys("Tab"), scheme),
        ("Space on scheme 1", lambda: keys("space"),
         Hearing(re.escape(t["warningTitle"]), re.escape(t["warnings"]["noSection"]))),
        # OK closes the box; the focus is back on the pressed button.
        ("Space on OK", lambda: keys("space"), scheme),
        ("close the window", program.stop, Hearing()),
    ]


def run(log, steps, settle=None):
    """Runs the steps, printing what Orca said in each as it goes; settle(), where given, is
    awaited before each, outside its hearing. The last step closes what the steps opened:
    after a failed step the ones between are left out, since each goes on from where the
    one before left the focus, and the last is still taken."""
    failed_before = len(failures)
    for index, (what, action, hearing) in enumerate(steps):
        if len(failures) > failed_before and index < len(steps) - 1:
            continue
        if settle is not None:
            settle()
        start, lines = log.count(), log.line_count()
        action()
        verdict, why = wait_for(log, start, hearing)
        heard = log.since(start)
        print(f"{what}: {spoken(heard)}", flush=True)
        if verdict != HEARD:
            failures.append(f"{what}: {why}; Orca said {spoken(heard)!r}")
            for event in log.events_since(lines):
                print(f"  Orca's log: {event}", flush=True)


def reached_the_voice(out):
    """Checks that what Orca said reached the speech server's voice, which writes it down
    (with punctuation spoken as words, as a synthesizer would be given it)."""
    path = os.path.join(out, "spoken.txt")

    def written():
        if not os.path.exists(path):
            return False
        with open(path, encoding="utf-8", errors="replace") as voice:
            return RESULT.split(",")[0] in voice.read()

    if not wait_until(written):
        failures.append(f"the result did not reach the speech server's voice ({path})")


def start_orca(log, out, settings=None):
    """Starts Orca, its debug log going to `log`; `settings`, where given, are the user's own
    (user-settings.conf in Orca's folder under XDG_DATA_HOME, which run_orca.sh makes its
    own), over Orca's defaults."""
    if settings:
        folder = os.path.join(os.environ["XDG_DATA_HOME"], "orca")
        os.makedirs(folder, exist_ok=True)
        prefs = {"general": settings, "pronunciations": {}, "keybindings": {},
                 "profiles": {"default": {"profile": ["Default", "default"],
                                          "pronunciations": {}, "keybindings": {}}}}
        with open(os.path.join(folder, "user-settings.conf"), "w") as file:
            json.dump(prefs, file, indent=4)
    orca = subprocess.Popen(
        ["orca", "--debug", f"--debug-file={log.slave_name}"],
        stdout=open(os.path.join(out, "orca.out"), "wb"),
        stderr=subprocess.STDOUT,
    )
    # Orca's first words say that it is listening.
    if wait_for(log, log.count(), ".", timeout=60)[0] != HEARD:
        failures.append("Orca did not start")
    return orca


def stop_orca(orca, log):
    """Stops Orca and waits until its `log` has taken in its last words, so that an Orca
    started next is heard from its own first words on."""
    orca.terminate()
    try:
        orca.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        orca.kill()
    log.wait_quiet()


class Reader:
    """Orca, started anew for each start of the program or the browser. Orca 48 keeps the
    objects of a program that has quit as dead by the addresses of their Python wrappers,
    and forgets them only once a minute: a program started again within that minute may
    get its objects' wrappers at those addresses, and Orca then drops their focus events
    unspoken, as it would for any program a user started again so soon."""

    def __init__(self, log, out, settings=None):
        self.log, self.out, self.settings, self.process = log, out, settings, None

    def restart(self):
        """Starts a new Orca in place of the one running; whether it started."""
        self.stop()
        failed_before = len(failures)
        self.process = start_orca(self.log, self.out, self.settings)
        return len(failures) == failed_before

    def stop(self):
        if self.process is not None:
            stop_orca(self.process, self.log)
            self.process = None


def report(started, name):
    """Ends the session: how long it took and what failed, or that every check passed."""
    print(f"session: {time.monotonic() - started:.1f} s")
    for failure in failures:
        print("FAIL: " + failure)
    if failures:
        print(f"{len(failures)} failure(s)")
        sys.exit(1)
    print(f"{name}: every check passed")


def main():
    program_path, out = sys.argv[1], sys.argv[2]
    t = expected.texts()
    start_session()
    started = time.monotonic()
    log = OrcaLog(os.path.join(out, "orca.log"))
    program = Program(program_path, out)
    reader = Reader(log, out)
    try:
        for steps in (tube_calculation, no_section):
            if not reader.restart():
                break
            run(log, steps(program, t))
        if not failures:
            reached_the_voice(out)
    except OutOfTime as error:
        failures.append(str(error))
    finally:
        stop_clock()
        program.stop()
        reader.stop()
    report(started, "Orca session")


if __name__ == "__main__":
    main()
