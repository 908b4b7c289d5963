# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

"""A screen reader's session with the running program, over the real AT-SPI bus.

It does a whole tube calculation by accessibility alone: Toggle on "Труба", the four
boxes filled through EditableText, Press on a scheme button, and the result, its symbol
and its unit read back through Text. On the way it checks what a reader is given: each
control's name and role, the alert a missing input brings, and the result of a press
told while the focus stays on the button: as an announcement, or as a notification that
shows with the result as its name where Qt has no announcements.

Run by run_session.sh, which starts the bus, the X server and the program.
Usage: screen_reader_session.py PROGRAM_PID
"""

import re
import subprocess
import sys

import pyatspi
from gi.repository import Atspi, GLib

import expected
import reader
from expected import spoken_result
from reader import check, fresh, heard, pump, walk

T = expected.texts()
TIMEOUT = 10.0  # seconds for anything the program is asked to do
BUTTON, TEXT = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT

def find(root, role=None, name=None, starts=None):
    """The one descendant with the role and name (or name start) given.

    Roles are told by their number: a role's name is at-spi2-core's to give and changes
    between its releases (Debian 12's "push button" is Debian 13's "button").
    """
    found = [
        a
        for a in walk(fresh(root))
        if (role is None or a.getRole() == role)
        and (name is None or a.name == name)
        and (starts is None or a.name.startswith(starts))
    ]
    what = Atspi.role_get_name(role) if role is not None else "control"
    check(len(found) == 1, f"one {what} named {name or starts!r}: found {len(found)}")
    return found[0] if found else None


def text_of(accessible):
    text = fresh(accessible).queryText()
    return text.getText(0, text.characterCount)


def act(accessible, action):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if check(action in names, f"{accessible.name!r} offers {action}: {names}"):
        actions.doAction(names.index(action))


def focused(accessible):
    return fresh(accessible).getState().contains(pyatspi.STATE_FOCUSED)


def application():
    def lookup():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "kravelon":
                return app
        return None

    pump(lambda: lookup() is not None)
    return lookup()


class Listener:
    """The texts the program gives a reader to speak of its own accord, as it receives them."""

    def __init__(self):
        self.told = []
        self._listener = Atspi.EventListener.new(self._heard)
        self._listener.register("object:announcement")
        self._listener.register("object:state-changed:showing")

    def _heard(self, event):
        if event.type == "object:announcement":
            self.told.append(str(event.any_data))
        elif event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.told.append(event.source.name)

    def take(self):
        taken, self.told = self.told, []
        return taken


def alert(app):
    for window in fresh(app):
        try:
            if window is not None and window.getRole() == pyatspi.ROLE_ALERT:
                return window
        except GLib.GError:
            pass  # a window closed while it was being looked at
    return None


def focus_window(pid):
    """Gives the window the input focus, as a window manager does; there is none here."""
    subprocess.run(
        ["xdotool", "search", "--sync", "--pid", pid, "--name", re.escape(T["title"]), "windowfocus"],
        check=True,
        timeout=TIMEOUT,
    )


def press_expecting_alert(app, pid, button, warning):
    act(button, "Press")
    if not check(pump(lambda: alert(app) is not None), f"an alert after {button.name!r}"):
        return
    box = alert(app)
    label = [a for a in walk(box) if a.getRole() == pyatspi.ROLE_LABEL and text_of(a)]
    check([text_of(a) for a in label] == [warning], f"alert text {[text_of(a) for a in label]}")
    icons = [a for a in walk(box) if a.getRole() == pyatspi.ROLE_IMAGE]
    check(len(icons) == 1, f"the alert's icon, an image: found {len(icons)}")
    heard.append(f"alert {box.name!r}: {warning!r}")
    act(find(box, role=BUTTON, name=T["ok"]), "Press")
    check(pump(lambda: alert(app) is None), "the alert closes with its OK")
    focus_window(pid)  # back to the window, as a window manager would


def report_window(app):
    for window in fresh(app):
        try:
            if (
                window is not None
                and window.name == T["report"]["title"]
                and window.getState().contains(pyatspi.STATE_SHOWING)
            ):
                return window
        except GLib.GError:
            pass
    return None


def read_report(app, pid, result):
    """The result's short verdict, then its report, opened from the box's menu with the keys."""
    R = T["report"]
    verdict = R["tubeVerdict"].replace("{λ}", "124,9").replace("{σкр}", "126,5")
    check(fresh(result).description == verdict, f"the result box's description {result.description!r}")
    heard.append(f"result box described: {fresh(result).description!r}")
    result.queryComponent().grabFocus()
    check(pump(lambda: focused(result)), "the result box takes the focus")
    subprocess.run(["xdotool", "key", "Menu"], check=True, timeout=TIMEOUT)
    pump(lambda: False, seconds=0.3)  # the menu up, its last item the report's
    subprocess.run(["xdotool", "key", "Up", "Return"], check=True, timeout=TIMEOUT)
    if not check(pump(lambda: report_window(app) is not None), "the report window opens"):
        return
    window = report_window(app)
    check(window.getRole() == pyatspi.ROLE_FRAME, f"the report window is a frame: {window.getRoleName()}")
    text = find(window, role=TEXT, name=R["title"])
    whole = text_of(text)
    check(whole.startswith(R["inputsHeading"] + "\n"), f"the report reads from its start: {whole[:40]!r}")
    for line in ["λ = μL/i = 124,9", "Fkr = π²EI/(μL)² = 89385,3 Н", R["eulerRule"]]:
        check(line in whole.split("\n"), f"the report reads {line!r}")
    check(pump(lambda: focused(text)), "the report's text has the focus")
    limit = find(window, role=TEXT, name=R["limitCaption"])
    find(window, role=TEXT, name=R["safetyCaption"])
    limit.queryEditableText().setTextContents("200")
    check(pump(lambda: "λпред = π·√(E/σпц) = 99,35" in text_of(text).split("\n")), "σпц read into the report")
    heard.append(f"report window {window.name!r}: {len(whole.splitlines())} lines, read whole")
    for name in [R["copyButton"], R["printButton"]]:
        find(window, role=BUTTON, name=name)
    act(find(window, role=BUTTON, name=R["closeButton"]), "Press")
    check(pump(lambda: report_window(app) is None), "the report window closes")
    focus_window(pid)


def main():
    pid = sys.argv[1]
    app = application()
    if not check(app is not None, "the program on the accessibility bus"):
        return
    focus_window(pid)

    frame = fresh(app)[0]
    check(frame.getRole() == pyatspi.ROLE_FRAME, f"the window is a frame: {frame.getRoleName()}")
    check(frame.name == T["title"], f"the window's name is its title: {frame.name!r}")
    panel = find(frame, role=pyatspi.ROLE_PANEL)
    check(panel.name == T["sectionHeading"], f"the panel's name: {panel.name!r}")
    help_button = find(frame, role=BUTTON, starts=T["helpButton"])
    check(help_button.description == T["helpTitle"], f"HELP description {help_button.description!r}")
    find(frame, role=BUTTON, name=T["aboutButton"])
    schemes = [find(frame, role=BUTTON, name=name) for name in T["schemeNames"]]
    check(len(schemes) == T["schemeCount"], f"a name for each scheme: {len(schemes)}")

    announcements = Listener()

    # Nothing chosen yet: the first warning.
    press_expecting_alert(app, pid, schemes[0], T["warnings"]["noSection"])

    # The material box keeps its name once a row is picked (with the keyboard here).
    material = find(frame, role=pyatspi.ROLE_COMBO_BOX, name=T["material"])
    material.queryComponent().grabFocus()
    check(pump(lambda: focused(find(material, role=TEXT))), "the material field takes the focus")
    subprocess.run(["xdotool", "key", "Down"], check=True, timeout=TIMEOUT)
    modulus = find(frame, role=TEXT, name=T["modulusCaption"])
    check(pump(lambda: text_of(modulus) == T["moduli"][0]), f"a pick writes the modulus: {text_of(modulus)!r}")
    check(fresh(material).name == T["material"], f"the material box's name after a pick: {material.name!r}")
    heard.append(f"pick: {material.name!r}, combo box, {text_of(find(material, role=TEXT))!r}")

    # The tube, chosen by Toggle.
    tube = find(frame, role=pyatspi.ROLE_RADIO_BUTTON, name=T["kinds"][0])
    act(tube, "Toggle")
    check(pump(lambda: fresh(panel).name == T["kindHeadings"][0]), f"the panel after Toggle: {panel.name!r}")
    check(fresh(tube).getState().contains(pyatspi.STATE_CHECKED), "the tube checked")
    heard.append(f"toggle: {tube.name!r} checked; panel {fresh(panel).name!r}")

    # The four boxes, through EditableText.
    boxes = {
        T["firstBoxNames"][0]: "50",
        T["thickBoxName"]: "5",
        T["modulusCaption"]: "2e5",
        T["lengthCaption"]: "2000",
    }
    for name, value in boxes.items():
        box = find(frame, role=TEXT, name=name)
        check(fresh(box).getState().contains(pyatspi.STATE_SHOWING), f"{name!r} on view")
        box.queryEditableText().setTextContents(value)
        check(pump(lambda: text_of(box) == value), f"{name!r} holds {text_of(box)!r}")

    # A scheme press: the result, told on the focused button.
    result = find(frame, role=TEXT, starts=T["resultCaption"])
    siblings = [c for c in fresh(frame)]
    index = next(i for i, c in enumerate(siblings) if c == result)
    symbol, unit = siblings[index - 1], siblings[index + 1]
    scheme = schemes[0]
    scheme.queryComponent().grabFocus()
    check(pump(lambda: focused(scheme)), "the scheme button takes the focus")
    told = spoken_result(T, 0, "89385,3")
    for press in range(2):  # a second press with the same result is told again
        announcements.take()
        act(scheme, "Press")
        check(pump(lambda: announcements.told), f"press {press + 1}: the result told")
        pump(lambda: False, seconds=0.2)  # and nothing more
        check(announcements.told == [told], f"press {press + 1}: told {announcements.told}")
        check(focused(scheme), f"press {press + 1}: the focus stays on the button")
        heard.append(f"press {press + 1} on {scheme.name[:8]!r}: told {announcements.told}")
    check(text_of(result) == "89385,3", f"the result box: {text_of(result)!r}")
    check(text_of(symbol) == T["symbols"][0], f"the symbol: {text_of(symbol)!r}")
    check(text_of(unit) == T["units"][0], f"the unit: {text_of(unit)!r}")
    check(fresh(result).name == T["resultBoxNames"][1], f"the result box's name {result.name!r}")
    read_report(app, pid, result)

    # The distributed load on the next button.
    schemes[1].queryComponent().grabFocus()
    check(pump(lambda: focused(schemes[1])), "the second scheme button takes the focus")
    announcements.take()
    act(schemes[1], "Press")
    told = spoken_result(T, 1, "85027,6")
    check(pump(lambda: announcements.told == [told]), f"q told: {announcements.told}")
    check(text_of(symbol) == T["symbols"][1] and text_of(unit) == T["units"][1], "symbol and unit of q")
    check(fresh(result).name == T["resultBoxNames"][2], f"the result box's name {result.name!r}")
    heard.append(f"press on {schemes[1].name[:8]!r}: told {announcements.told}")

    # An emptied box: the alert with its warning, and the result left as it was.
    find(frame, role=TEXT, name=T["lengthCaption"]).queryEditableText().setTextContents("")
    press_expecting_alert(app, pid, schemes[0], T["warnings"]["noLength"])
    check(text_of(result) == "85027,6", f"a warning leaves the result: {text_of(result)!r}")


if __name__ == "__main__":
    main()
    reader.finish("screen reader session: every check passed")
