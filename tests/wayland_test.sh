#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Runs the program as a Wayland desktop would, under a headless weston, with no X display
# to fall back on, and reads its requests to the compositor (WAYLAND_DEBUG): its toplevel
# carries the title and the app id and is held at 719 x 471 by its minimum and maximum
# sizes, it maps with a picture, and it writes no warning.
#
#   wayland_test.sh PROGRAM APP_ID     APP_ID: the build's own, from CMake
set -euo pipefail

program=$1
title="Кравелон стержня трубчатого сечения (I версия)"
app_id=$2

scratch=$(mktemp -d)
weston_pid=
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 \
    >"$scratch/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && break
    sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/wayland-test" ] || { cat "$scratch/weston.log" >&2; echo "FAIL: weston did not start" >&2; exit 1; }

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# One run of the program on the compositor, ended after three seconds; the protocol
# log and anything else it wrote to standard error go to $scratch/$1.log.
run() {
    local name=$1
    shift
    local status=0
    env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-test \
        WAYLAND_DEBUG=1 "$@" timeout 3 "$program" >"$scratch/$name.out" 2>"$scratch/$name.log" ||
        status=$?
    [ $status -eq 124 ] || fail "$name: the program stopped with $status: $(grep -v '^\[' "$scratch/$name.log")"
    # Every line of the protocol log starts with its time stamp in brackets.
    if grep -qv '^\[' "$scratch/$name.log" || [ -s "$scratch/$name.out" ]; then
        fail "$name: the program wrote: $(grep -v '^\[' "$scratch/$name.log"; cat "$scratch/$name.out")"
    fi
}
# Run $1's log with every object written as interface@id: libwayland 1.21 (Debian 12)
# writes "xdg_toplevel@15", 1.23 (Debian 13) "xdg_toplevel#15", after the queue's name.
requests() {
    sed -E 's/([a-z_0-9]+)#([0-9]+)/\1@\2/g' "$scratch/$1.log"
}
# The request `call` (as "interface@.request(arguments)") in run $1's log.
sent() {
    grep -qF -- "-> $2" <(requests "$1" | sed -E 's/@[0-9]+\./@./g')
}

# As a user's desktop starts it, Qt drawing its own title bar around the window.
run decorated
sent decorated "xdg_toplevel@.set_title(\"$title\")" || fail "the toplevel has not the title"
sent decorated "xdg_toplevel@.set_app_id(\"$app_id\")" || fail "the toplevel has not the app id"
sent decorated "xdg_toplevel@.set_min_size(719, 471)" || fail "the minimum size is not 719 x 471"
sent decorated "xdg_toplevel@.set_max_size(719, 471)" || fail "the maximum size is not 719 x 471"
sent decorated "wl_surface@.attach(wl_buffer@" || fail "the window was never drawn"
# The title bar and borders make the surface larger than the window's own 719 x 471.
geometry=$(requests decorated |
    sed -nE 's/.*xdg_surface@[0-9]+\.set_window_geometry\(0, 0, ([0-9]+), ([0-9]+)\).*/\1 \2/p' |
    tail -n 1)
read -r width height <<<"${geometry:-0 0}"
[[ $width -gt 719 && $height -gt 471 ]] ||
    fail "the decorated surface is ${width} x ${height}, not larger than 719 x 471"

# Without the title bar the surface is the window itself: its drawn buffer is 719 x 471.
run bare QT_WAYLAND_DISABLE_WINDOWDECORATION=1
sent bare "xdg_surface@.set_window_geometry(0, 0, 719, 471)" ||
    fail "the undecorated window's geometry is not 719 x 471"
# Without -q, grep reads the log to its end: stopping early would fail the pipe.
buffer='-> wl_shm_pool@[0-9]+\.create_buffer\(new id wl_buffer@[0-9]+, 0, 719, 471,'
requests bare | grep -E -- "$buffer" >/dev/null ||
    fail "the undecorated window is not drawn 719 x 471"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed; the logs:" >&2
    grep -E 'xdg_toplevel|xdg_surface@[0-9]+\.set_window|create_buffer' "$scratch"/*.log >&2 || true
    exit 1
fi
echo "all checks passed (Wayland)"
