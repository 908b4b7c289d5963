#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Takes the desktop pictures from the real program, in a Russian locale, after the worked
# example: a steel tube 50 x 5, 2 m long, on the first scheme. Needs Xvfb, xdotool and
# ImageMagick's import.
#
#   tools/screenshot.sh [--report] [--out DIR] [PROGRAM] [RATIO]
#     the main window into DIR/screenshot.png (DIR defaults to docs); RATIO 2 (a whole
#     number) takes it on a high-density screen, into DIR/screenshot-x2.png;
#     --report: the report window instead, opened from the result box's menu with the Menu
#     key, with σпц = 200 and n = 2 typed, into DIR/report-window.png
set -euo pipefail
cd "$(dirname "$0")/.."
picture=screenshot
dir=docs
while [ $# -gt 0 ]; do
    case $1 in
        --report) picture=report-window; shift ;;
        --out) dir=$2; shift 2 ;;
        -*) echo "usage: $0 [--report] [--out DIR] [PROGRAM] [RATIO]" >&2; exit 2 ;;
        *) break ;;
    esac
done
program=${1:-build/app/kravelon}
ratio=${2:-1}
output=$dir/$picture.png
[ "$ratio" = 1 ] || output=$dir/$picture-x$ratio.png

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

if [ "$picture" = report-window ]; then
    # Past the other nine schemes to the result box, and its menu's last item.
    for _ in $(seq 10); do xdotool key Tab; done
    xdotool key Menu; sleep 0.3; xdotool key Up Return
    window=$(xdotool search --sync --pid "$app" --onlyvisible --name 'Подробный расчёт' | tail -1)
    sleep 0.3
    xdotool key Tab; xdotool type 200  # σпц
    xdotool key Tab; xdotool type 2    # n
    xdotool key shift+Tab shift+Tab    # the focus back on the report's text
else
    click 616 84; xdotool key End   # leave the focus in the length box
fi
sleep 0.3
mkdir -p "$dir"
import -window "$window" "$output"
echo "wrote $output"
