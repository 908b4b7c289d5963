#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# The start-up benchmark's steady twin: instructions each program executes from its start
# until it idles with its window painted, counted by callgrind, which counts the same on a
# busy machine as on an idle one. The program against the bare window, and their ratio.
#
#   bench/startup_instructions.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
command -v valgrind >/dev/null || {
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends valgrind
}
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKRAVELON_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --parallel --target kravelon minimal_window >/dev/null

source bench/private_xvfb.sh

# Ten seconds under callgrind are ample to start, paint and fall idle; the count is the
# started process's own (a helper it forks is reported apart).
count() {
    local log=$scratch/$1.log
    timeout -s TERM 10 valgrind --tool=callgrind --callgrind-out-file=/dev/null \
        --log-file="$log" "$2" >/dev/null 2>&1 || true
    local pid
    pid=$(sed -n '1s/^==\([0-9]*\)==.*/\1/p' "$log")
    sed -n "s/^==$pid== Collected : \\([0-9]*\\).*/\\1/p" "$log"
}
program=$(count kravelon build-bench/app/kravelon)
minimal=$(count minimal build-bench/bench/minimal_window)
awk -v a="$program" -v b="$minimal" 'BEGIN {
    printf "instructions from start to idle, window painted\n"
    printf "  %-10s %12.1f M\n  %-10s %12.1f M\n  %-10s %12.3f\n", "kravelon", a / 1e6,
           "minimal", b / 1e6, "ratio", a / b
}'
