#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Takes docs/screenshot.png from the real program: a steel tube 50 x 5, 2 m long,
# on the first scheme, in a Russian locale. Needs Xvfb, xdotool and ImageMagick's import.
#
#   tools/screenshot.sh [PROGRAM] [RATIO]   RATIO 2 (a whole number) takes the window on a
#                                           high-density screen, into docs/screenshot-x2.png
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/app/kravelon}
ratio=${2:-1}
output=docs/screenshot.png
[ "$ratio" = 1 ] || output=docs/screenshot-x$ratio.png

. scripts/xvfb.sh
trap xvfb_stop EXIT
xvfb_start "$((1024 * ratio))x$((768 * ratio))x24"

LC_ALL=ru_RU.UTF-8 QT_SCALE_FACTOR=$ratio "$program" >/dev/null 2>&1 &
app=$!
trap 'kill "$app" 2>/dev/null || true; xvfb_stop' EXIT
window=$(xdotool search --sync --pid "$app" --onlyvisible | head -1)

# Points inside the controls, in the window's logical pixels.
click() { xdotool mousemove --window "$window" "$(($1 * ratio))" "$(($2 * ratio))" click 1; sleep 0.2; }
click 89 53                  # Труба
click 249 53; xdotool type 50   # D
click 249 93; xdotool type 5    # s
click 498 26; sleep 0.3; xdotool key Return   # the first material: Сталь
click 616 84; xdotool type 2000 # length
click 41 270                 # the first scheme
click 616 84; xdotool key End   # leave the focus in the length box
sleep 0.3
import -window "$window" "$output"
echo "wrote $output"
