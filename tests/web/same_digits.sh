#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# The same digits in the browser's build: the results of a seeded set of random inputs
# (tests/digits/calculation_cases.cpp), printed by the wasm32-wasi build under Node's WASI
# and by the native build, byte for byte alike (compare_cases.sh).
#
#   same_digits.sh NODE NATIVE_PROGRAM WASM_PROGRAM SEED COUNT
set -euo pipefail

node=$1 native=$2 wasm=$3 seed=$4 cases=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$native" "$seed" "$cases" >"$work/native.txt"
"$node" --experimental-wasi-unstable-preview1 --no-warnings "$(dirname "$0")/run_wasi.mjs" \
    "$wasm" "$seed" "$cases" >"$work/wasm.txt"
"$(dirname "$0")/../digits/compare_cases.sh" "the wasm32-wasi build" "$work/native.txt" \
    "$work/wasm.txt" "$cases"
