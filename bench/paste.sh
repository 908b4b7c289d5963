#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Paste benchmark: a paste of 1, 10, 20 and 100 MB into the length box, by the keys and by
# the context menu, each in a fresh process. Prints whether the box took the text, the time from the paste key until the
# window answers the next click, and the resident memory before, after and at the peak
# (the peak includes the clipboard's own copy of the text, which is not the window's).
#
#   bench/paste.sh [MEGABYTES...]
#
# Builds in build-bench/ (Release); runs headless.
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 10 20 100)

scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target paste_bench >/dev/null

for megabytes in "${sizes[@]}"; do
    for path in keys menu; do
        QT_QPA_PLATFORM=offscreen build-bench/bench/paste_bench "$megabytes" "$path" 2>/dev/null
    done
done
