# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Sourced by the screen-reader sessions inside their session bus: starts the accessibility
# bus, as a desktop session does, and waits until it answers (10 s at most). Its launcher's
# process id is left in accessibility_bus.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
# shellcheck disable=SC2034 # for the script that sources this
accessibility_bus=$!
for _ in $(seq 200); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
done
