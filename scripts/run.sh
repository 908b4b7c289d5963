#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Sets up, builds and starts the program.
#
#   run.sh          the desktop program
#   run.sh --web [--port N]
#                   the web page alone, with only what it needs set up (no test's tools),
#                   built into build-web-page/web/site and served on 127.0.0.1:8025 (or
#                   --port, or PORT) until Ctrl+C
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --web ]; then
    shift
    scripts/setup.sh --web
    cmake --preset web-page
    cmake --build --preset web-page
    exec node web/serve.mjs build-web-page/web/site "$@"
fi
scripts/setup.sh
cmake --preset default
cmake --build --preset default --target kravelon
exec build/app/kravelon
