# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

"""A tube calculation by ear: the real Orca screen reader, driven with real keys.

Orca's debug log names each utterance ("SPEECH OUTPUT:"); every step below presses keys and
waits until Orca has said what that step must bring, then checks it. Orca writes its log
through a terminal, which it flushes line by line, so that each utterance is there as soon
as it is spoken.

Run by run_orca.sh, which makes the desktop. Usage: orca_session.py PROGRAM OUT_DIR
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

WAIT = 20.0  # seconds for Orca to say what a step brings
# Seconds for a whole session, below the test's own limit (300 s), so that a session that
# hangs or falls behind still ends by itself and says what Orca said up to then.
LIMIT = 200.0
RESULT = "89385,3"
PRESS_RESULT = r"пробел \|.*" + RESULT
WARNING_TITLE = "Внимание!!!"
NO_SECTION = "Забыли о параметрах сечения?"
# The material box on focus: its name, its role (worded by each Orca its own way), its text.
MATERIAL_BOX = r"Материал[^|]*спис"


class Once:
    """A check that Orca said `pattern` once in a step, not twice."""

    def __init__(self, pattern):
        self.pattern = pattern

    def __call__(self, text):
        return len(re.findall(self.pattern, text)) == 1

    def __str__(self):
        return f"{self.pattern} once"


ONCE = Once(RESULT)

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


def wait_for(log, start, pattern, timeout=WAIT):
    """Waits until what Orca said from utterance `start` on matches `pattern`."""
    return wait_until(lambda: re.search(pattern, spoken(log.since(start))), timeout)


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


# The steps of a session: what the user does, what Orca must have said once the step is
# over, and what it must have said within it (a pattern, or a check). Patterns run over the
# step's utterances joined by " | ", from the first the step brought.
def tube_calculation(program):
    return [
        ("start the program", program.start, "Труба", []),
        # The pick names the new heading and the boxes that came with it.
        ("Space on Труба", lambda: keys("space"), "Размеры сечения трубы",
         ["Наружный диаметр D", "Толщина стенки s"]),
        ("Tab", lambda: keys("Tab"), "Произвольное сечение", []),
        ("Tab", lambda: keys("Tab"), "Наружный диаметр D, мм", []),
        ("type 50", lambda: typed("50"), r"5 \| 0", []),
        ("Tab", lambda: keys("Tab"), "Толщина стенки s, мм", []),
        ("type 5", lambda: typed("5"), r"(^|\| )5", []),
        ("Tab", lambda: keys("Tab"), MATERIAL_BOX, []),
        # The pick is followed by the modulus it wrote.
        ("Down: Сталь", lambda: keys("Down"), r"Сталь.*2e\+5", []),
        # The box filled by the pick, read as it takes the focus: its name, then its text.
        ("Tab", lambda: keys("Tab"), r"Модуль Юнга, МПа[^|]*\|[^|]*2e",
         [r"Модуль Юнга, МПа[^|]*\|[^|]*2e\+5"]),
        ("Tab", lambda: keys("Tab"), "Длина стержня, мм", []),
        ("type 2000", lambda: typed("2000"), r"2 \| 0 \| 0 \| 0", []),
        ("Tab", lambda: keys("Tab"), "Схема 1:", []),
        # Each press is followed by its result, once, after Orca's echo of the key.
        ("Space on Схема 1", lambda: keys("space"), PRESS_RESULT, [ONCE]),
        ("Space on Схема 1 again", lambda: keys("space"), PRESS_RESULT, [ONCE]),
        ("close the window", program.stop, "", []),
    ]


def no_section(program):
    return [
        ("start the program again", program.start, "Труба", []),
        ("Tab", lambda: keys("Tab"), "Произвольное сечение", []),
        ("Tab", lambda: keys("Tab"), MATERIAL_BOX, []),
        ("Tab", lambda: keys("Tab"), "Модуль Юнга, МПа", []),
        ("Tab", lambda: keys("Tab"), "Длина стержня, мм", []),
        ("Tab", lambda: keys("Tab"), "Схема 1:", []),
        ("Space on Схема 1", lambda: keys("space"),
         re.escape(WARNING_TITLE) + r" \| " + re.escape(NO_SECTION), []),
        # OK closes the box; the focus is back on the pressed button.
        ("Space on OK", lambda: keys("space"), "Схема 1:", []),
        ("close the window", program.stop, "", []),
    ]


def run(log, steps, settle=None):
    """Runs the steps, printing what Orca said in each as it goes; settle(), where given, is
    awaited before each, outside its hearing. The last step closes what the steps opened:
    after a failed step the ones between are left out, since each goes on from where the
    one before left the focus, and the last is still taken."""
    failed_before = len(failures)
    for index, (what, action, until, musts) in enumerate(steps):
        if len(failures) > failed_before and index < len(steps) - 1:
            continue
        if settle is not None:
            settle()
        start, lines = log.count(), log.line_count()
        action()
        done = wait_for(log, start, until)
        heard = log.since(start)
        print(f"{what}: {spoken(heard)}", flush=True)
        if not done:
            failures.append(f"{what}: Orca did not say /{until}/; it said {spoken(heard)!r}")
            for event in log.events_since(lines):
                print(f"  Orca's log: {event}", flush=True)
            continue
        for must in musts:
            ok = must(spoken(heard)) if callable(must) else re.search(must, spoken(heard))
            if not ok:
                failures.append(f"{what}: /{must}/ not heard in {spoken(heard)!r}")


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
    if not wait_for(log, 0, ".", timeout=60):
        failures.append("Orca did not start")
    return orca


def stop_orca(orca):
    orca.terminate()
    try:
        orca.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        orca.kill()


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
    start_session()
    started = time.monotonic()
    log = OrcaLog(os.path.join(out, "orca.log"))
    orca = start_orca(log, out)
    program = Program(program_path, out)
    try:
        if not failures:
            run(log, tube_calculation(program))
            run(log, no_section(program))
            reached_the_voice(out)
    except OutOfTime as error:
        failures.append(str(error))
    finally:
        stop_clock()
        program.stop()
        stop_orca(orca)
    report(started, "Orca session")


if __name__ == "__main__":
    main()
