#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Sets up, builds and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# Every file says its licence. Run first, on the tree as committed; reuse skips what
# .gitignore lists, and that is where the builds and the tests write.
reuse lint
export QT_QPA_PLATFORM=offscreen

# The benchmarks are built too, not run, so that they keep compiling.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRAVELON_BUILD_BENCH=ON
cmake --build build --parallel
# Fuzz targets, the suite under sanitizers, the leak session (before the summary below).
scripts/hostile.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
