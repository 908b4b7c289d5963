#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# The start-up benchmark's steady twin: instructions each program executes from its start
# until it idles with its window painted, counted by callgrind, which counts the same on a
# busy machine as on an idle one. The program against the bare window, one row per desktop
# of bench/desktop_session.sh: the medians and the median of the per-pair ratios. Then the
# bare window with the program's font and Russian captions (minimal_window --russian)
# against the plain one: the part of the ratio that any window of the program's kind pays.
#
#   bench/startup_instructions.sh [PAIRS [PROGRAM]]
#
# PAIRS pairs a row, 21 unless told; PROGRAM is the program measured, build-bench's unless
# told (another build, an older commit's say, to compare with).
#
# Runs in a session of its own on a private Xvfb, several programs at a time.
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
cmake --build --preset bench --target kravelon minimal_window desktop_font >/dev/null

source bench/desktop_session.sh

source bench/callgrind_idle.sh

# Runs the command $2... under callgrind until it idles and writes the instructions it
# executed to $1. The count is the started process's own (a helper it forks is reported
# apart).
count() {
    local out=$1
    shift
    local log=$out.log
    callgrind_until_idle /dev/null "$log" "$@"
    local first
    first=$(sed -n '1s/^==\([0-9]*\)==.*/\1/p' "$log")
    sed -n "s/^==$first== Collected : \\([0-9]*\\).*/\\1/p" "$log" >"$out"
}

at_once=$(($(nproc) / 2))
[ "$at_once" -ge 1 ] || at_once=1

# All pairs of one desktop, $at_once programs at a time; prints the row.
measure_row() {
    local row=$1 folder=$scratch/counts/$1
    mkdir -p "$folder"
    for ((pair = 1; pair <= pairs; pair++)); do
        for which in kravelon minimal russian; do
            while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do
                wait -n
            done
            local command=("$program")
            [ "$which" = minimal ] && command=(build-bench/bench/minimal_window)
            [ "$which" = russian ] && command=(build-bench/bench/minimal_window --russian)
            count "$folder/$which.$pair" "${command[@]}" &
        done
    done
    wait
    for ((pair = 1; pair <= pairs; pair++)); do
        echo "$(cat "$folder/kravelon.$pair") $(cat "$folder/minimal.$pair")" \
            "$(cat "$folder/russian.$pair")"
    done | awk -v row="$row" '
        function median(list, n,   sorted, i, j, t) {
            for (i = 1; i <= n; i++) sorted[i] = list[i]
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                    t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
                }
            return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
        }
        NF != 3 || $1 <= 0 || $2 <= 0 || $3 <= 0 { bad = 1; next }
        { n++; a[n] = $1; b[n] = $2; c[n] = $3; r[n] = $1 / $2; q[n] = $3 / $2; p[n] = $1 / $3 }
        END {
            if (bad || n == 0) { print row ": a run was not counted" > "/dev/stderr"; exit 1 }
            printf "%-16s %9.1f %9.1f %7.3f %9.1f %7.3f %7.3f\n", row, median(a, n) / 1e6,
                   median(b, n) / 1e6, median(r, n), median(c, n) / 1e6, median(q, n),
                   median(p, n)
        }'
}

echo "Instructions from start to idle, window painted (millions); $pairs pairs a row, medians"
echo "(russian: minimal_window --russian; the ratios are of kravelon and russian to minimal,"
echo "and of kravelon to russian)"
printf "%-16s %9s %9s %7s %9s %7s %7s\n" "" kravelon minimal ratio russian ratio k/r
for row in "${desktop_rows[@]}"; do
    in_desktop "$row" measure_row "$row"
done
