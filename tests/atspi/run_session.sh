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
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -f "$log"' EXIT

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
