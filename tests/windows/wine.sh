#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Runs a program of the Windows build under wine: CMake's emulator for the build-time
# generator and for every test.
#
#   wine.sh WINE_DIR LOCALES PROGRAM [ARGUMENTS...]
#   wine.sh WINE_DIR LOCALES --server [WINESERVER_ARGUMENTS...]
#
# The second form runs wineserver for the prefix of the locale: `--server -p` keeps one
# alive for the whole test run, `--server -k` ends it.
#
# Wine takes the Windows user locale (the decimal separator of the regional settings) from
# LC_ALL, else LANG, as it starts; a variable the running program sets changes nothing.
# So each --env=NAME=VALUE among the arguments, the window tests' way of naming a locale,
# is set before wine starts as well. Each locale runs in a wine prefix of its own under
# WINE_DIR, made on first use: one prefix switched between locales would have its regional
# settings rewritten under the tests that run at the same time.
# LOCALES is a folder of compiled locales (localedef) for a machine that has not generated
# them itself, or - for the system's.
set -euo pipefail

dir=$(realpath -m "$1")
locales=$2
shift 2
if [ "$locales" != - ]; then
    export LOCPATH=$locales
fi
for argument in "$@"; do
    case $argument in
    # Bash's own locale cannot follow (LOCPATH reaches only the programs it starts).
    --env=?*=*) export "${argument#--env=}" 2>/dev/null ;;
    esac
done

locale=${LC_ALL:-${LANG:-C}}
export WINEPREFIX=$dir/${locale//[^A-Za-z0-9_.-]/_}
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to download wine's .NET and HTML engines, no menu entries on the Linux desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Debian's wine has no preloader to reserve the addresses Windows expects before Linux
# places anything. Its loader sits at 0x7d000000, and with address randomization Linux
# starts its heap anywhere in the gigabyte above, where the shared user data must go at
# 0x7ffe0000: now and then the heap is there first, and wine stops with "failed to map the
# shared user data". Without randomization the heap follows the loader, every time.
wine=(setarch "$(uname -m)" --addr-no-randomize wine)

if [ ! -f "$WINEPREFIX/.made" ]; then
    mkdir -p "$dir"
    (
        flock 8
        if [ ! -f "$WINEPREFIX/.made" ]; then
            rm -rf "$WINEPREFIX"
            "${wine[@]}" wineboot --init >/dev/null 2>&1
            wineserver --wait
            touch "$WINEPREFIX/.made"
        fi
    ) 8>"$WINEPREFIX.lock"
fi
if [ "${1:-}" = --server ]; then
    shift
    exec wineserver "$@"
fi
exec "${wine[@]}" "$@"
