# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Sourced by the start-up benchmarks that count under callgrind.

# CPU time (ticks) that process $1 has used so far.
cpu_ticks() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) } # past the command name, which may hold blanks
    awk '{ print $12 + $13 }' <<<"$stat"
}

# Runs the command $3... under callgrind, its profile written to $1 (/dev/null for none) and
# valgrind's log to $2. Once the window is up the program waits for the user; when its CPU
# time has stood still for a second it is idle, and is ended.
callgrind_until_idle() {
    local out=$1 log=$2
    shift 2
    valgrind --tool=callgrind --callgrind-out-file="$out" --log-file="$log" "$@" \
        >/dev/null 2>&1 &
    local pid=$! last=-1 still=0 now
    while now=$(cpu_ticks "$pid") && [ "$still" -lt 10 ]; do
        if [ "$now" = "$last" ]; then
            still=$((still + 1))
        else
            still=0
            last=$now
        fi
        sleep 0.1
    done
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
