#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Takes docs/report-window.png from the real program: the report of the steel tube of
# tools/screenshot.sh, opened from the result box's menu with the Menu key, with σпц = 200
# and n = 2 typed. Needs Xvfb, xdotool and ImageMagick's import.
#
#   tools/report_screenshot.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/app/kravelon}
output=docs/report-window.png

. scripts/xvfb.sh
trap xvfb_stop EXIT
xvfb_start 1024x768x24

LC_ALL=ru_RU.UTF-8 "$program" >/dev/null 2>&1 &
app=$!
trap 'kill "$app" 2>/dev/null || true; xvfb_stop' EXIT
window=$(xdotool search --sync --pid "$app" --onlyvisible | head -1)

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
click 89 53                  # Труба
click 249 53; xdotool type 50   # D
click 249 93; xdotool type 5    # s
click 498 26; sleep 0.3; xdotool key Return   # the first material: Сталь
click 616 84; xdotool type 2000 # length
click 41 270                 # the first scheme
# Past the other nine schemes to the result box, and its menu's last item.
for _ in $(seq 10); do xdotool key Tab; done
xdotool key Menu; sleep 0.3; xdotool key Up Return
report=$(xdotool search --sync --pid "$app" --onlyvisible --name 'Подробный расчёт' | tail -1)
sleep 0.3
xdotool key Tab; xdotool type 200  # σпц
xdotool key Tab; xdotool type 2    # n
xdotool key shift+Tab shift+Tab    # the focus back on the report's text
sleep 0.3
import -window "$report" "$output"
echo "wrote $output"
