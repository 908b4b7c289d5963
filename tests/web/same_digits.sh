#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# The same digits in the browser's build: the results of a seeded set of random inputs
# (tests/digits/calculation_cases.cpp), printed by the wasm32-wasi build under Node's WASI
# and by the native build, byte for byte alike. Prints the set's size; on a difference,
# how many cases differ and the first of them, and fails.
#
#   same_digits.sh NODE NATIVE_PROGRAM WASM_PROGRAM SEED COUNT
set -euo pipefail

node=$1 native=$2 wasm=$3 seed=$4 cases=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$native" "$seed" "$cases" >"$work/native.txt"
"$node" --experimental-wasi-unstable-preview1 --no-warnings "$(dirname "$0")/run_wasi.mjs" \
    "$wasm" "$seed" "$cases" >"$work/wasm.txt"
printed=$(wc -l <"$work/native.txt")
if [ "$printed" -ne "$cases" ]; then
    echo "FAIL: the native build printed $printed of $cases cases"
    exit 1
fi
if cmp -s "$work/native.txt" "$work/wasm.txt"; then
    echo "same digits: $cases random cases, the wasm32-wasi build's results equal the native build's"
else
    echo "FAIL: the wasm32-wasi build's results differ from the native build's in" \
        "$(diff "$work/native.txt" "$work/wasm.txt" | grep -c '^<' || true) of $cases cases; the first:"
    diff "$work/native.txt" "$work/wasm.txt" | head -n 12
    exit 1
fi
