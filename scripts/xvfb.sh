#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# A private X server: Xvfb picks a free display itself and writes its number once it
# accepts clients, so that servers started side by side (tests in parallel, lanes, other
# users' desktops) never meet, and no lock between them is needed. (xvfb-run -a guesses a
# free display, and two guesses at once can pick the same.)
#
# Sourced:
#   xvfb_start [SCREEN [LOG]]   starts Xvfb (SCREEN WIDTHxHEIGHTxDEPTH, default 1280x1024x24;
#                               its output into LOG, default discarded) and exports DISPLAY;
#                               its process id is left in xvfb_pid
#   xvfb_stop                   ends it (for the caller's EXIT trap)
# Run:
#   xvfb.sh [--screen SCREEN] COMMAND...   the command on a private X server, which ends
#                                          with it; the command's status

xvfb_pid=

xvfb_start() {
    local screen=${1:-1280x1024x24} log=${2:-/dev/null} display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$display_file" >"$log" 2>&1 &
    xvfb_pid=$!
    local _
    for _ in $(seq 200); do
        [ -s "$display_file" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$display_file" ]; then
        rm -f "$display_file"
        echo "Xvfb did not start${2:+ (its output: $log)}" >&2
        return 1
    fi
    DISPLAY=:$(head -n 1 "$display_file")
    export DISPLAY
    rm -f "$display_file"
}

xvfb_stop() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    fi
    return 0
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    screen=
    if [ "${1:-}" = --screen ]; then
        screen=$2
        shift 2
    fi
    trap xvfb_stop EXIT
    xvfb_start "$screen"
    status=0
    "$@" || status=$?
    exit "$status"
fi
