#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Compares another build's results of the seeded random set (calculation_cases.cpp) with
# the native build's, byte for byte. Prints the set's size; on a difference, how many cases
# differ and the first of them, and fails.
#
#   compare_cases.sh BUILD_NAME NATIVE_RESULTS OTHER_RESULTS COUNT
#     BUILD_NAME  as the message names the other build: "the Windows build"
set -euo pipefail

name=$1 native=$2 other=$3 cases=$4
printed=$(wc -l <"$native")
if [ "$printed" -ne "$cases" ]; then
    echo "FAIL: the native build printed $printed of $cases cases"
    exit 1
fi
if cmp -s "$native" "$other"; then
    echo "same digits: $cases random cases, $name's results equal the native build's"
    exit 0
fi
echo "FAIL: $name's results differ from the native build's in" \
    "$(diff "$native" "$other" | grep -c '^<' || true) of $cases cases; the first:"
diff "$native" "$other" | head -n 12
exit 1
