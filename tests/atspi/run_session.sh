#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Runs screen_reader_session.py against the program as a desktop with a screen reader
# runs it: a session bus of its own (dbus-run-session), the accessibility bus of
# at-spi2-core, a virtual X server, and the program with its accessibility on.
#
#   run_session.sh PROGRAM
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --inside ]; then
    exec bash "$here/../../scripts/xvfb.sh" --screen 1024x768x24 \
        dbus-run-session -- bash "$0" --inside "$1"
fi
program=$2
log=$(mktemp)
# The accessibility bus's socket is named by the display's number, which a session in a
# network of its own may share with this one: a runtime folder of its own keeps them apart.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$log" "$XDG_RUNTIME_DIR"' EXIT

. "$here/accessibility_bus.sh"
pids+=("$accessibility_bus")

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LC_ALL=ru_RU.UTF-8 "$program" 2>"$log" &
pids+=($!)
status=0
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/screen_reader_session.py" "${pids[-1]}" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the program's standard error:"
    cat "$log"
fi
exit "$status"
