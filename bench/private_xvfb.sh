# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Sourced by the start-up benchmarks: starts a private Xvfb (scripts/xvfb.sh), so that a
# desktop, if any, is left alone, and points the programs at it. $scratch is a folder that
# goes away with the X server when the script exits.
scratch=$(mktemp -d)
cleanup() {
    xvfb_stop
    rm -rf "$scratch"
}
trap cleanup EXIT

. scripts/xvfb.sh
xvfb_start 1280x1024x24 "$scratch/xvfb.log" || { cat "$scratch/xvfb.log" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
