#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Start-up benchmark: time from starting the process until its window is mapped (and first
# painted) on an X server, and its resident memory once shown, for the program and for a
# bare Qt Widgets window of the same size, in alternating turns. Prints the medians and
# the median of the per-pair ratios (the program / the bare window).
#
#   bench/startup.sh [RUNS]        RUNS pairs, 21 unless told (at least 15)
#
# Builds in build-bench/ (Release) and runs on a private Xvfb, so the desktop, if any,
# is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}

scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKRAVELON_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --parallel --target kravelon minimal_window startup_timer >/dev/null

source bench/private_xvfb.sh

load=$(cut -d' ' -f1 /proc/loadavg)
echo "Start-up on Xvfb $DISPLAY, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
if awk -v load="$load" -v cores="$(nproc)" 'BEGIN { exit !(load > cores / 2) }'; then
    echo "note: the machine is busy, so these times are noisy;" \
        "bench/startup_instructions.sh counts work instead of time"
fi
build-bench/bench/startup_timer --runs "$runs" \
    kravelon=build-bench/app/kravelon minimal=build-bench/bench/minimal_window
