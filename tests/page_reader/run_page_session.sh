#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Runs page_session.py: the web page in Chromium as a screen reader sees it, on a desktop
# of its own. A virtual X server, a session bus with the accessibility bus, and a network
# of its own, with a loopback only, for the page's server.
#
#   KRAVELON_TEST_TEXTS=EXPECTED_TEXTS_JSON run_page_session.sh SITE_DIR
#     SITE_DIR             the built page
#     EXPECTED_TEXTS_JSON  the texts a reader must be given (the build's expected_texts.json)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --inside ]; then
    namespace=(unshare --net --mount --propagation unchanged)
    [ "$(id -u)" -ne 0 ] && namespace+=(--user --map-root-user)
    exec "${namespace[@]}" bash "$0" --inside "$@"
fi
ip link set lo up
site=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The accessibility bus's socket is named by the display's number, which a session on this
# machine's network may share with this one: a runtime folder of its own keeps them apart.
export XDG_RUNTIME_DIR=$out/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

status=0
# The sessions' shared checks (tests/atspi/reader.py).
export PYTHONPATH=$here/../atspi
bash "$here/../../scripts/xvfb.sh" --screen 1024x768x24 dbus-run-session -- bash -c '
    set -e
    . "$1"
    shift
    PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$@"
' bash "$here/../atspi/accessibility_bus.sh" "$here/page_session.py" "$site" "$out" ||
    status=$?
if [ "$status" -ne 0 ] && [ -f "$out/chromium.log" ]; then
    echo "--- Chromium's standard error:"
    tail -n 20 "$out/chromium.log"
fi
exit "$status"
