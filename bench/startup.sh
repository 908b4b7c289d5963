#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Start-up benchmark: time from starting the process until its window is mapped and first
# painted on an X server, and its resident memory once shown, for the program and for a
# bare Qt Widgets window of the same size, in alternating turns. One row per desktop of
# bench/desktop_session.sh (the default font, two desktop fonts, a 12 px window font): the
# medians and the median of the per-pair ratios (the program / the bare window). Under each
# row, the bare window with the program's font and Russian captions against the plain one
# (minimal_window --russian): the part of the ratios that any window of the program's kind
# pays.
#
#   bench/startup.sh [PAIRS [PROGRAM]]
#
# PAIRS pairs a row, 21 unless told; PROGRAM is the program measured, build-bench's unless
# told (another build, an older commit's say, to compare with).
#
# Builds in build-bench/ (Release) and runs in a session of its own on a private Xvfb, so
# the desktop, if any, is left alone.
set -euo pipefail
pairs=${1:-21}
program=build-bench/app/kravelon
if [ $# -ge 2 ]; then
    program=$(realpath -e "$2")
fi
cd "$(dirname "$0")/.."
set -- "$pairs" "$program" # as desktop_session.sh starts the script again

scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target kravelon minimal_window startup_timer \
    desktop_font >/dev/null

source bench/desktop_session.sh

load=$(cut -d' ' -f1 /proc/loadavg)
echo "Start-up on Xvfb $DISPLAY, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg);" \
    "$pairs pairs a row, alternating; medians"
if awk -v load="$load" -v cores="$(nproc)" 'BEGIN { exit !(load > cores / 2) }'; then
    echo "note: the machine is busy, so these times are noisy;" \
        "bench/startup_instructions.sh counts work instead of time"
fi
header=--header
for row in "${desktop_rows[@]}"; do
    in_desktop "$row" build-bench/bench/startup_timer --runs "$pairs" --label "$row" $header \
        kravelon="$program" minimal=build-bench/bench/minimal_window
    header=
    in_desktop "$row" build-bench/bench/startup_timer --runs "$pairs" --label "  bare in Russian" \
        russian="build-bench/bench/minimal_window --russian" \
        minimal=build-bench/bench/minimal_window
done
