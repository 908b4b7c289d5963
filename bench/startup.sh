#!/usr/bin/env bash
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

scratch=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.05
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$(head -n 1 "$scratch/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

load=$(cut -d' ' -f1 /proc/loadavg)
echo "Start-up on Xvfb $DISPLAY, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
if awk -v load="$load" -v cores="$(nproc)" 'BEGIN { exit !(load > cores / 2) }'; then
    echo "note: the machine is busy, so these times are noisy;" \
        "bench/startup_instructions.sh counts work instead of time"
fi
build-bench/bench/startup_timer --runs "$runs" \
    kravelon=build-bench/app/kravelon minimal=build-bench/bench/minimal_window
