# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

"""The page in Debian's Chromium, headful on the session's X server, with its accessibility
on the session's AT-SPI bus, as a screen reader's user runs it: served from 127.0.0.1 by
serve_page.py, in a profile of its own that nothing outside the session shares."""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def enable_accessibility_bus():
    """Says on the bus that assistive technology is on: Chromium joins the AT-SPI bus only
    then (a desktop sets this when its screen reader starts)."""
    subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
         "variant:boolean:true"],
        check=True, stdout=subprocess.DEVNULL, timeout=10)


class Page:
    """The page's server and a browser showing it; start() may be called again after stop()."""

    def __init__(self, site, out):
        self.site, self.out = site, out
        self.server = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "serve_page.py"), site],
            stdout=subprocess.PIPE, text=True)
        self.url = self.server.stdout.readline().strip()
        self.browser = None
        self.profile = None

    def start(self):
        self.profile = tempfile.mkdtemp(prefix="chromium-profile-")
        arguments = [
            os.environ.get("KRAVELON_CHROMIUM") or "chromium", "--force-renderer-accessibility",
            f"--user-data-dir={self.profile}",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--no-first-run", "--no-default-browser-check", "--password-store=basic",
            "--window-position=0,0", "--window-size=1024,768", self.url]
        if os.geteuid() == 0:  # Chromium's sandbox refuses to run as root
            arguments.insert(1, "--no-sandbox")
        # Russian, as the texts checked are; Chromium takes its language from LANGUAGE.
        env = dict(os.environ, ACCESSIBILITY_ENABLED="1", LANGUAGE="ru")
        with open(os.path.join(self.out, "chromium.log"), "ab") as log:
            self.browser = subprocess.Popen(arguments, env=env, stdout=log, stderr=log)

    def stop(self):
        if self.browser is not None:
            self.browser.terminate()
            try:
                self.browser.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.browser.kill()
            self.browser = None
        if self.profile is not None:
            subprocess.run(["rm", "-rf", self.profile], check=False)
            self.profile = None

    def close(self):
        self.stop()
        self.server.terminate()
        self.server.wait(timeout=10)
