#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Core benchmarks (Google Benchmark): ReadNumber against strtod, FormatResult against
# snprintf("%.1f"), one whole CalcCriticalLoad; the ratios come last.
#
#   bench/core.sh [BENCHMARK OPTIONS]     e.g. --benchmark_repetitions=5
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target core_bench >/dev/null
build-bench/bench/core_bench "$@"
