#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Where the start-up's instructions go: one callgrind profile of the program and one of the
# bare window for each desktop of bench/desktop_session.sh, from the start until the
# program idles with its window painted, and the inclusive cost of each cause of the
# program's start-up, summed over the functions that stand for it; beside the program's
# figure, the bare window's and the bare window's in Russian (minimal_window --russian).
#
#   bench/startup_profile.sh [PROGRAM]
#
# PROGRAM is the program measured, build-bench's unless told. The profiles are left in
# build-bench/profiles/ROW.{kravelon,minimal,russian}.out for callgrind_annotate or kcachegrind.
set -euo pipefail
program=build-bench/app/kravelon
if [ $# -ge 1 ]; then
    program=$(realpath -e "$1")
fi
cd "$(dirname "$0")/.."
set -- "$program" # as desktop_session.sh starts the script again

scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target kravelon minimal_window desktop_font >/dev/null

source bench/desktop_session.sh

profiles=build-bench/profiles
mkdir -p "$profiles"

source bench/callgrind_idle.sh

# Profiles the command $2... into $1 until it idles, then ends it.
profile() {
    local out=$1
    shift
    callgrind_until_idle "$out" "$out.log" "$@"
}

# The rows of the table: a label and the functions whose inclusive costs, summed, stand for
# it (each a regular expression that callgrind_annotate's name of one function matches,
# separated by " + "; "main - a - b" subtracts). Fonts are loaded wherever text is first
# measured, so the font rows overlap the others.
causes=(
    "whole process|PROGRAM TOTALS"
    "QApplication (platform, style, fonts)|^QApplication::QApplication\\("
    "making the window's controls|^main - ^QApplication::QApplication\\( - ^QWidget::show\\(\\) - ^QApplication::exec\\("
    "  of it caption fitting|^FitCaption\\( + ^FitButtonCaption\\("
    "  of it the material box set-up|^MakePickOnly\\("
    "show(): polish, the X window|^QWidget::show\\(\\)"
    "first paint (event loop)|^QApplication::exec\\("
    "  of it the pictures|^\\(anonymous namespace\\)::RatioIconEngine::Shown\\("
    "    of them decoding|^QImageReader::read\\(\\)"
    "  of it glyphs (FreeType)|^QFontEngineFT::loadGlyph\\("
    "font engines made (anywhere)|^QFontDatabasePrivate::loadEngine\\("
    "fontconfig match, sort (anywhere)|^FcFontMatch + ^FcFontSort"
    "styles made (anywhere)|^QStyleFactory::create\\("
)

# The summed inclusive cost, millions of instructions, of the functions named by $2 in
# profile $1 (for each expression its costliest match, so that recursion is counted once).
cost() {
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v wanted="$2" '
            BEGIN { n = split(wanted, terms, / [-+] /); sign[1] = 1; rest = wanted
                    for (i = 2; i <= n; i++) {
                        rest = substr(rest, index(rest, terms[i - 1]) + length(terms[i - 1]))
                        sign[i] = substr(rest, 2, 1) == "-" ? -1 : 1
                    } }
            /^ *[0-9,]+ / {
                count = $1; gsub(",", "", count)
                name = $0; sub(/^ *[0-9,]+ +(\([^)]*\) +)?/, "", name)
                sub(/^(\?\?\?|[^ :]+):/, "", name)
                for (i = 1; i <= n; i++)
                    if (name ~ terms[i] && count + 0 > best[i]) best[i] = count + 0
            }
            END { for (i = 1; i <= n; i++) sum += sign[i] * best[i]; printf "%.1f", sum / 1e6 }'
}

programs=(kravelon minimal russian)
declare -A command=([kravelon]="$program" [minimal]=build-bench/bench/minimal_window
    [russian]="build-bench/bench/minimal_window --russian")
for row in "${desktop_rows[@]}"; do
    # A first start under a desktop fills caches (GTK's among them) that later starts
    # find, so each program is started once unmeasured.
    for which in "${programs[@]}"; do
        # shellcheck disable=SC2086 # a program and its arguments
        in_desktop "$row" timeout 3 ${command[$which]} >/dev/null 2>&1 || true
    done
    for which in "${programs[@]}"; do
        # shellcheck disable=SC2086 # a program and its arguments
        in_desktop "$row" profile "$profiles/$row.$which.out" ${command[$which]}
    done
done

echo "Millions of instructions: the program / the bare window / the bare window in Russian"
printf "%-40s" ""
for row in "${desktop_rows[@]}"; do printf " %19s" "$row"; done
echo
for entry in "${causes[@]}"; do
    label=${entry%%|*}
    pattern=${entry#*|}
    printf "%-40s" "$label"
    for row in "${desktop_rows[@]}"; do
        printf " %19s" "$(cost "$profiles/$row.kravelon.out" "$pattern")/$(cost \
            "$profiles/$row.minimal.out" "$pattern")/$(cost "$profiles/$row.russian.out" "$pattern")"
    done
    echo
done
