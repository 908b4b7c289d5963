#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# One release lane on the system it runs on: sets up, builds into its own folder and runs
# every CTest test in a private session bus with a runtime folder of its own, as a desktop
# session has them. Called by scripts/test.sh, on this machine and inside the chroot.
#
#   lane.sh NAME BUILD_DIR [--hostile]
#     --hostile  also the tree's licence check, the fuzz targets and the sanitizer build
set -euo pipefail
cd "$(dirname "$0")/.."

name=$1
build=$2
hostile=${3:-}

say() { echo "[$name] $*"; }

say "setting up"
scripts/setup.sh
if [ "$hostile" = --hostile ]; then
    # On the tree as committed; reuse skips what .gitignore lists, where the builds write.
    reuse lint
    # Every shell script, as its first line tells: those run, and those sourced, which name
    # their shell for shellcheck; each with what it sources.
    git ls-files -z | xargs -0 awk 'FNR == 1 && /^(#!.*[\/ ](ba)?sh$|# shellcheck shell=)/ {
        print FILENAME } { nextfile }' | xargs -d '\n' shellcheck -x
fi
export QT_QPA_PLATFORM=offscreen

# The web module, built for wasm32-wasi into $build/wasm and tested under Node, where the
# set-up found its LLVM.
web=OFF
if scripts/wasm_llvm.sh >/dev/null; then
    web=ON
else
    say "no LLVM for wasm32-wasi (scripts/wasm_llvm.sh): the web module and its tests are left out"
fi

say "building in $build"
# The benchmarks are built too, not run, so that they keep compiling.
cmake --preset default -B "$build" -DKRAVELON_BUILD_WEB=$web
cmake --build "$build" --parallel
if [ "$hostile" = --hostile ]; then
    scripts/hostile.sh
fi

say "testing"
# A lane run without the network has its loopback down: the page's tests serve it on
# 127.0.0.1.
if [ "$(id -u)" -eq 0 ] && ! ip -o link show lo 2>/dev/null | grep -q '<[^>]*\bUP\b'; then
    ip link set lo up
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
status=0
XDG_RUNTIME_DIR=$runtime dbus-run-session -- \
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" || status=$?
if [ "$status" -ne 0 ]; then
    failed="$build/Testing/Temporary/LastTestsFailed.log"
    if [ -f "$failed" ]; then
        say "FAILED tests:"
        sed "s/^[0-9]*:/[$name]   /" "$failed"
    fi
    exit "$status"
fi
# The size of the same-digits set the web module was checked on, which ctest shows of a
# failed test only.
grep -h '^same digits:' "$build/Testing/Temporary/LastTest.log" 2>/dev/null | sed "s/^/[$name] /" || true
say "passed"
