#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# The LLVM of the web module's wasm32-wasi build (web/, cmake/wasm32-wasi.cmake): Debian's
# clang-NN, lld-NN and libc++-NN for wasm32-wasi on wasi-libc, NN the newest version, 20 or
# later (older libc++ lacks std::from_chars for double). Debian 12 has it in its security
# suite. The wasm32 libraries of two versions conflict: one set at a time.
#
#   wasm_llvm.sh              NN of the newest whole set installed; fails if there is none
#   wasm_llvm.sh --packages   the packages of the newest whole set apt offers, one a line;
#                             nothing if it offers none
set -euo pipefail

oldest=20

packages() { # NN
    printf '%s\n' "clang-$1" "lld-$1" "libc++-$1-dev-wasm32" "libc++abi-$1-dev-wasm32" \
        "libclang-rt-$1-dev-wasm32" wasi-libc
}

installed() { # NN: what the toolchain file uses, there
    local llvm=/usr/lib/llvm-$1
    [ -x "/usr/bin/clang++-$1" ] && [ -x "$llvm/bin/wasm-ld" ] &&
        [ -f "$llvm/lib/wasm32-wasi/libc++.a" ] && [ -f "$llvm/lib/wasm32-wasi/libc++abi.a" ] &&
        [ -d "$llvm/lib/clang/$1/lib/wasi" ] && [ -f /usr/lib/wasm32-wasi/libc.a ]
}

if [ "${1:-}" = --packages ]; then
    . "$(dirname "$0")/apt.sh"
    for version in $(apt-cache pkgnames libc++- 2>/dev/null |
        sed -n 's/^libc++-\([0-9]\+\)-dev-wasm32$/\1/p' | sort -rn); do
        [ "$version" -ge "$oldest" ] || break
        mapfile -t wanted < <(packages "$version")
        if apt_offered "${wanted[@]}"; then
            printf '%s\n' "${wanted[@]}"
            exit 0
        fi
    done
    exit 0
fi

for version in $(find /usr/lib -maxdepth 1 -regextype posix-extended -regex '.*/llvm-[0-9]+' \
    -printf '%f\n' | sed 's/^llvm-//' | sort -rn); do
    [ "$version" -ge "$oldest" ] || break
    if installed "$version"; then
        echo "$version"
        exit 0
    fi
done
exit 1
