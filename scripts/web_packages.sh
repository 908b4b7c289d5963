#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Installs the page tests' npm packages (puppeteer-core, axe-core) into tests/web, as the
# lockfile pins them, with npm ci; only when the lockfile changed, so that a lane without
# the network finds them in place. No browser is downloaded: the tests drive Debian's.
set -euo pipefail
cd "$(dirname "$0")/../tests/web"

if ! cmp -s package-lock.json node_modules/.kravelon-lock; then
    echo "Installing the page tests' npm packages"
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.kravelon-lock
fi
