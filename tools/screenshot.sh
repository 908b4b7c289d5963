#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Takes docs/screenshot.png from the real program: a steel tube 50 x 5, 2 m long,
# on the first scheme, in a Russian locale. Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/app/kravelon}
display=:87

Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1

LC_ALL=ru_RU.UTF-8 "$program" >/dev/null 2>&1 &
app=$!
trap 'kill "$app" "$xvfb" 2>/dev/null || true' EXIT
window=$(xdotool search --sync --pid "$app" --onlyvisible | head -1)

# Points inside the controls, in window pixels.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
click 89 53                  # Труба
click 249 53; xdotool type 50   # D
click 249 93; xdotool type 5    # s
click 498 26; sleep 0.3; xdotool key Return   # the first material: Сталь
click 616 84; xdotool type 2000 # length
click 41 270                 # the first scheme
click 616 84; xdotool key End   # leave the focus in the length box
sleep 0.3
import -window "$window" docs/screenshot.png
echo "wrote docs/screenshot.png"
