#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Sets up, builds and starts the program.
#
#   run.sh          the desktop program
#   run.sh --web [--port N]
#                   the web page, built into build/web/site and served on 127.0.0.1:8025
#                   (or --port, or PORT) until Ctrl+C
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
if [ "${1:-}" = --web ]; then
    shift
    cmake --preset default
    cmake --build --preset default --target web_page
    exec node web/serve.mjs build/web/site "$@"
fi
cmake --preset default
cmake --build --preset default --target kravelon
exec build/app/kravelon
