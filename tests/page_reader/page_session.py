# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

"""A screen reader's view of the web page in Chromium, over the real AT-SPI bus.

Each control is found by its element id (Chromium gives it to AT-SPI as the attribute
"id"), which is the window's object name. It checks that a reader gets what the desktop
program gives it: the section kinds as radio buttons in one group named by the heading,
the boxes named as on the desktop (the first one renamed by the kind), the scheme buttons'
names and descriptions, and the texts the `announcement` live region receives after a
section pick, a material pick and each scheme press (the same result twice, twice), with
the focus left where it is; and the warning's box, a dialog named by its title.

Run by run_page_session.sh, which makes the desktop, with the texts expected named in
KRAVELON_TEST_TEXTS (expected.py). Usage: page_session.py SITE_DIR OUT_DIR
"""

import subprocess
import sys

import pyatspi
from gi.repository import Atspi, GLib

import expected
import reader
from expected import spoken_result
from reader import check, fresh, heard, pump, walk

import browser

TIMEOUT = 20.0  # seconds for anything the page is asked to do
reader.timeout = TIMEOUT
EMBEDDED = "\ufffc"  # the character that stands for a child object in its parent's text

def element_id(accessible):
    try:
        attributes = accessible.getAttributes()
    except GLib.GError:
        return None
    for attribute in attributes:
        key, _, value = attribute.partition(":")
        if key == "id":
            return value
    return None


def is_showing(accessible):
    return fresh(accessible).getState().contains(pyatspi.STATE_SHOWING)


def focused(accessible):
    return fresh(accessible).getState().contains(pyatspi.STATE_FOCUSED)


def document():
    """The page's document on the bus, once it has its controls."""

    def lookup():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for accessible in walk(app):
                if accessible.getRole() == pyatspi.ROLE_DOCUMENT_WEB and any(
                        element_id(a) == "Command1(9)" for a in walk(accessible)):
                    return accessible
        return None

    found = []
    pump(lambda: found.append(lookup()) or found[-1] is not None, seconds=60)
    return found[-1] if found else None


def by_id(root):
    return {element_id(a): a for a in walk(fresh(root)) if element_id(a)}


def text_of(accessible):
    text = fresh(accessible).queryText()
    return text.getText(0, text.characterCount)


def press_keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True, timeout=TIMEOUT)


def focus_browser():
    """Gives the browser's window the input focus, as a window manager does; there is none."""
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "chromium",
                    "windowfocus", "--sync"], check=True, timeout=TIMEOUT)


def focus_holder(root):
    """The focused control's id (or role and name), for a failure's message."""
    for accessible in walk(fresh(root)):
        if accessible.getState().contains(pyatspi.STATE_FOCUSED):
            return element_id(accessible) or f"{accessible.getRoleName()} {accessible.name!r}"
    return "nothing in the page"


def give_focus(accessible):
    fresh(accessible).queryComponent().grabFocus()
    return check(pump(lambda: focused(accessible)), f"{accessible.name!r} takes the focus")


class LiveRegion:
    """What the `announcement` element receives, as a reader hears it: its inserted text."""

    def __init__(self):
        self.received = []
        self._listener = Atspi.EventListener.new(self._heard)
        self._listener.register("object:text-changed:insert")

    def _heard(self, event):
        try:
            source = event.source
            inside = element_id(source) == "announcement" or any(
                element_id(a) == "announcement" for a in ancestors(source))
        except GLib.GError:
            return
        text = str(event.any_data).replace(EMBEDDED, "")
        if inside and text.strip():
            self.received.append(text)

    def take(self):
        taken, self.received = self.received, []
        return taken


def ancestors(accessible):
    parent = accessible.parent
    while parent is not None:
        yield parent
        parent = parent.parent


def expect_told(live, action, expected, what):
    """Does action() and checks that the live region received `expected`, once."""
    live.take()
    action()
    pump(lambda: expected in "".join(live.received))
    pump(lambda: False, seconds=0.5)  # and nothing more
    told = live.take()
    # Blanks at the ends are not heard (a page may vary them to make a repeat news).
    check("".join(told).strip() == expected, f"{what}: the live region received {told}, not [{expected!r}]")
    heard.append(f"{what}: {told}")


def box(root):
    for accessible in walk(fresh(root)):
        try:
            if accessible.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) \
                    and is_showing(accessible):
                return accessible
        except GLib.GError:
            pass
    return None


def check_warning_box(doc, controls, t):
    """The first warning, its box a dialog named by its title, with its line and OK."""
    scheme = controls["Command1(0)"]
    give_focus(scheme)
    press_keys("space")
    if not check(pump(lambda: box(doc) is not None), "a dialog after a press with nothing chosen"):
        return
    dialog = box(doc)
    check(dialog.name == t["warningTitle"], f"the warning's dialog is named {dialog.name!r}")
    texts = [a.name for a in walk(dialog)] + [
        text_of(a) for a in walk(dialog) if "Text" in pyatspi.listInterfaces(a)]
    check(any(t["warnings"]["noSection"] in text for text in texts), f"the dialog holds the warning: {texts}")
    ok = [a for a in walk(dialog) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check([a.name for a in ok] == [t["ok"]], f"the dialog's one button OK: {[a.name for a in ok]}")
    heard.append(f"warning: dialog {dialog.name!r}, {dialog.description!r}")
    if ok:
        check(focused(ok[0]), "the dialog opens with the focus on its OK")
        press_keys("space")
        check(pump(lambda: box(doc) is None), "the dialog closes with its OK")
        # The page's tree under a modal box is made anew: the button is told by its id.
        check(pump(lambda: focus_holder(doc) == "Command1(0)"),
              f"the focus is back on the pressed button, not on {focus_holder(doc)}")


def check_names(doc, controls, t):
    check(doc.name == t["title"], f"the document is named by the title: {doc.name!r}")
    radios = [controls.get(f"Option1({i})") for i in range(2)]
    for radio, kind in zip(radios, t["kinds"]):
        if check(radio is not None, f"a control for the section kind {kind!r}"):
            check(radio.getRole() == pyatspi.ROLE_RADIO_BUTTON and radio.name == kind,
                  f"{kind!r}: a radio button named so, not {radio.getRoleName()} {radio.name!r}")
            check(not radio.getState().contains(pyatspi.STATE_CHECKED), f"{kind!r} unchecked")
    # One group of the two, named as the desktop names its section box: by the heading.
    if all(radios):
        groups = [set(ancestors(r)) for r in radios]
        named = [a for a in groups[0] & groups[1] if a.name == t["sectionHeading"]]
        check(len(named) == 1, f"the radio buttons in one group named {t['sectionHeading']!r}")
    # The section's boxes come with a kind (section_boxes checks them).
    boxes = {
        "cmbMaterial": (pyatspi.ROLE_COMBO_BOX, t["material"]),
        "txtModYunga": (pyatspi.ROLE_ENTRY, t["modulusCaption"]),
        "txtLength": (pyatspi.ROLE_ENTRY, t["lengthCaption"]),
        "txtResult": (pyatspi.ROLE_ENTRY, t["resultBoxNames"][0]),
        "Command2": (pyatspi.ROLE_PUSH_BUTTON, t["aboutButton"]),
        "Command3": (pyatspi.ROLE_PUSH_BUTTON, t["helpButton"]),
    }
    check(len(t["schemeNames"]) == t["schemeCount"], f"a name for each scheme: {t['schemeNames']}")
    for i, (name, description) in enumerate(zip(t["schemeNames"], t["schemeDescriptions"])):
        boxes[f"Command1({i})"] = (pyatspi.ROLE_PUSH_BUTTON, name, description)
    boxes["Command3"] += (t["helpTitle"],)
    for element, (role, name, *description) in boxes.items():
        control = controls.get(element)
        if not check(control is not None, f"{element} on the bus"):
            continue
        check(control.getRole() == role and control.name == name,
              f"{element}: {Atspi.role_get_name(role)} {name!r}, not "
              f"{control.getRoleName()} {control.name!r}")
        if description:
            check(control.description == description[0],
                  f"{element}'s description: {control.description!r}, not {description[0]!r}")
    announcement = controls.get("announcement")
    if check(announcement is not None, "the announcement element on the bus"):
        attributes = dict(a.partition(":")[::2] for a in announcement.getAttributes())
        check(attributes.get("live") == "polite", f"announcement is polite: {attributes}")


def section_boxes(doc, t, kind):
    """The boxes a kind brings, named as on the desktop: both for the tube (kind 0), the
    inertia box alone, the first box renamed, for an arbitrary section (kind 1)."""
    controls = by_id(doc)
    diam, thick = controls.get("txtDiamInert"), controls.get("txtThick")
    if check(diam is not None and is_showing(diam), f"kind {kind}: txtDiamInert shown"):
        check(diam.getRole() == pyatspi.ROLE_ENTRY and diam.name == t["firstBoxNames"][kind],
              f"kind {kind}: txtDiamInert a text box named {t['firstBoxNames'][kind]!r}, not "
              f"{diam.getRoleName()} {diam.name!r}")
    if kind == 0 and check(thick is not None and is_showing(thick), "txtThick shown"):
        check(thick.getRole() == pyatspi.ROLE_ENTRY and thick.name == t["thickBoxName"],
              f"txtThick a text box named {t['thickBoxName']!r}, not "
              f"{thick.getRoleName()} {thick.name!r}")
    if kind == 1:
        check(thick is None or not is_showing(thick), "the wall box not shown for that kind")


def calculation(doc, controls, t, live):
    tube, arbitrary = controls["Option1(0)"], controls["Option1(1)"]
    give_focus(tube)
    expect_told(live, lambda: press_keys("space"), t["spokenSections"][0], "Space on Труба")
    check(fresh(tube).getState().contains(pyatspi.STATE_CHECKED), "Труба checked")
    check(focus_holder(doc) == "Option1(0)", f"the focus stays on Труба: {focus_holder(doc)}")
    section_boxes(doc, t, 0)

    # The other kind, by an arrow key in the group, renames the first box and hides the second.
    expect_told(live, lambda: press_keys("Down"), t["spokenSections"][1], "Down to the other kind")
    check(fresh(arbitrary).getState().contains(pyatspi.STATE_CHECKED), "the other kind checked")
    section_boxes(doc, t, 1)
    expect_told(live, lambda: press_keys("Up"), t["spokenSections"][0], "Up back to Труба")

    for element, value in (("txtDiamInert", "50"), ("txtThick", "5"), ("txtLength", "2000")):
        control = by_id(doc)[element]
        give_focus(control)
        subprocess.run(["xdotool", "type", value], check=True, timeout=TIMEOUT)
        check(pump(lambda: text_of(control) == value), f"{element} holds {text_of(control)!r}")

    material = controls["cmbMaterial"]
    give_focus(material)
    expect_told(live, lambda: press_keys("Down"), t["spokenModuli"][0], "Down on the material")
    check(text_of(controls["txtModYunga"]) == t["moduli"][0], "the pick wrote the modulus")

    # The tube's results, with the comma of the Russian language the browser runs in.
    # Each with the slenderness and the stress its short verdict gives.
    for scheme, result, unit_name, (slenderness, stress) in (
            (0, spoken_result(t, 0, "89385,3"), t["resultBoxNames"][1], ("124,9", "126,5")),
            (1, spoken_result(t, 1, "85027,6"), t["resultBoxNames"][2], ("90,58", "240,6"))):
        button = controls[f"Command1({scheme})"]
        give_focus(button)
        for press in range(2 if scheme == 0 else 1):
            expect_told(live, lambda: press_keys("space"), result,
                        f"press {press + 1} on Схема {scheme + 1}")
            check(focus_holder(doc) == f"Command1({scheme})",
                  f"the focus stays on Схема {scheme + 1}: {focus_holder(doc)}")
        result_box = by_id(doc)["txtResult"]
        check(fresh(result_box).name == unit_name, f"the result box's name {result_box.name!r}")
        # Described by the result's short verdict, the tube's slenderness and stress.
        verdict = t["report"]["tubeVerdict"].replace("{λ}", slenderness).replace("{σкр}", stress)
        check(pump(lambda: fresh(result_box).description == verdict),
              f"the result box's description {fresh(result_box).description!r}, not {verdict!r}")


def main():
    site, out = sys.argv[1:3]
    t = expected.texts()
    browser.enable_accessibility_bus()
    page = browser.Page(site, out)
    try:
        page.start()
        doc = document()
        if check(doc is not None, "the page's document on the accessibility bus"):
            focus_browser()
            controls = by_id(doc)
            check_names(doc, controls, t)
            live = LiveRegion()
            check_warning_box(doc, controls, t)
            calculation(doc, by_id(doc), t, live)
    finally:
        page.close()


if __name__ == "__main__":
    main()
    reader.finish("screen reader session on the page: every check passed")
