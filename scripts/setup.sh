#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Installs, through apt-get, whatever the build and the tests need and this machine lacks.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev
    qt6-svg-dev                           # the icon's scalable copy, drawn by tools/draw_assets
    fonts-dejavu-core fonts-dejavu-extra  # the letters of the scheme pictures
    qt6-translations-l10n                 # Qt's own texts in Russian
    qt6-wayland weston                    # the program as a Wayland client, under test
    libgtest-dev libgmock-dev libbenchmark-dev
    libmpfr-dev                           # the exact oracle of the calculation's powers
    xvfb x11-utils
    desktop-file-utils appstream dpkg-dev libx11-dev libxdamage-dev
    clang libclang-rt-dev llvm # fuzz targets (libFuzzer runtime) and readable sanitizer stacks
    xauth # xvfb-run, for the leak session on X11
    dbus at-spi2-core python3-pyatspi xdotool # a screen reader's session over AT-SPI
    # The real screen reader, heard through a speech server that writes what it says down,
    # under a window manager; its Russian needs the Russian locale, made from these sources
    orca speech-dispatcher openbox locales
    lintian man-db python3-debian # the package's checks: Debian's verdict, manual pages, DEP-5
    reuse # licence headers
    # The start-up benchmarks: instruction counts, and the desktops they are measured under
    valgrind qt6ct qt6-gtk-platformtheme fonts-noto-core fonts-cantarell
    iproute2 # ip brings up the loopback of an offline lane's network for the page's server
)

# The web module (web/): the newest LLVM, 20 or later, for which apt offers clang, lld and
# libc++ for wasm32-wasi (older libc++ lacks std::from_chars for double; Debian 12 has it in
# its security suite). The wasm32 libraries of two versions conflict: one set at a time.
offered() { # PACKAGE...: apt has a version of each (show answers 0 if any one it has)
    local package
    for package; do
        apt-cache show --no-all-versions "$package" >/dev/null 2>&1 || return 1
    done
}
newest_wasm_llvm() {
    local version
    for version in $(apt-cache pkgnames libc++- 2>/dev/null |
                     sed -n 's/^libc++-\([0-9]\+\)-dev-wasm32$/\1/p' | sort -rn); do
        if [ "$version" -ge 20 ] && offered clang-$version lld-$version libc++-$version-dev-wasm32 \
            libc++abi-$version-dev-wasm32 libclang-rt-$version-dev-wasm32; then
            echo "$version"
            return
        fi
    done
}
wasm_llvm=$(newest_wasm_llvm)
if [ -z "$wasm_llvm" ]; then
    # A new machine's package lists may be empty, or older than its sources.
    . "$(dirname "$0")/apt.sh"
    apt_update
    wasm_llvm=$(newest_wasm_llvm)
fi
if [ -n "$wasm_llvm" ]; then
    packages+=(clang-$wasm_llvm lld-$wasm_llvm libc++-$wasm_llvm-dev-wasm32
        libc++abi-$wasm_llvm-dev-wasm32 libclang-rt-$wasm_llvm-dev-wasm32 wasi-libc)
else
    echo "apt offers no LLVM 20 or later for wasm32-wasi here: the web module is not built"
fi

# The web page's tests: Debian's Chromium, whose languages follow LANGUAGE only with its
# translations, and Firefox ESR, whose Russian comes with its own; where the system offers
# them (Ubuntu has both as snaps only, which apt cannot install here).
for browser in "chromium chromium-l10n" "firefox-esr firefox-esr-l10n-ru"; do
    # shellcheck disable=SC2086 # each entry is a browser and its translation
    if offered $browser; then
        packages+=($browser)
    fi
done

missing=()
# Node runs the web module's tests; a machine may have another vendor's, whose npm Debian's
# conflicts with.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    . "$(dirname "$0")/apt.sh"
    apt_install "${missing[@]}"
fi

# The page tests' npm packages.
"$(dirname "$0")/web_packages.sh"
