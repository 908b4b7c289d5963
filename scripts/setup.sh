#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Installs, through apt-get, what this machine lacks of
#
#   setup.sh         whatever the build and the tests need
#   setup.sh --web   what the web page's build alone needs (the target web_page of the
#                    preset web-page): its LLVM for wasm32-wasi, what builds page_facts and
#                    draws the pictures, and Node to serve it; no test's tools
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/apt.sh

web_only=
case "${1:-}" in
    --web) web_only=1 ;;
    '') ;;
    *)
        echo "usage: setup.sh [--web]" >&2
        exit 2
        ;;
esac

# The web page's build too: page_facts and tools/draw_assets.
packages=(
    cmake ninja-build g++
    qt6-base-dev libgl-dev
    qt6-svg-dev                           # the icon's scalable copy, drawn by tools/draw_assets
    fonts-dejavu-core fonts-dejavu-extra  # the letters of the scheme pictures
)
if [ -z "$web_only" ]; then packages+=(
    pkg-config
    qt6-translations-l10n                 # Qt's own texts in Russian
    qt6-wayland weston                    # the program as a Wayland client, under test
    libgtest-dev libgmock-dev libbenchmark-dev
    libmpfr-dev                           # the exact oracle of the calculation's powers
    xvfb x11-utils
    poppler-utils                         # pdftotext: the text of the report printed to PDF
    desktop-file-utils appstream dpkg-dev libx11-dev libxdamage-dev
    clang libclang-rt-dev llvm # fuzz targets (libFuzzer runtime) and readable sanitizer stacks
    dbus at-spi2-core python3-pyatspi xdotool # a screen reader's session over AT-SPI
    # The real screen reader, heard through a speech server that writes what it says down,
    # under a window manager; its Russian needs the Russian locale, made from these sources
    orca speech-dispatcher openbox locales
    lintian man-db python3-debian # the package's checks: Debian's verdict, manual pages, DEP-5
    reuse shellcheck # licence headers, the scripts' lint
    # The start-up benchmarks: instruction counts, and the desktops they are measured under
    valgrind qt6ct qt6-gtk-platformtheme fonts-noto-core fonts-cantarell
    iproute2 # ip brings up the loopback of an offline lane's network for the page's server
); fi

# The web module (web/): its LLVM for wasm32-wasi, where apt offers one.
mapfile -t wasm_packages < <(scripts/wasm_llvm.sh --packages)
if [ ${#wasm_packages[@]} -eq 0 ]; then
    # A new machine's package lists may be empty, or older than its sources.
    apt_update
    mapfile -t wasm_packages < <(scripts/wasm_llvm.sh --packages)
fi
if [ ${#wasm_packages[@]} -ne 0 ]; then
    packages+=("${wasm_packages[@]}")
else
    echo "apt offers no LLVM for wasm32-wasi here (scripts/wasm_llvm.sh): the web module is not built"
    [ -z "$web_only" ] || exit 1
fi

# The web page's tests: Debian's Chromium, whose languages follow LANGUAGE only with its
# translations, and Firefox ESR, whose Russian comes with its own; where the system offers
# them (Ubuntu has both as snaps only, which apt cannot install here).
for browser in chromium,chromium-l10n firefox-esr,firefox-esr-l10n-ru; do
    IFS=, read -r -a pair <<<"$browser" # a browser and its translation
    if [ -z "$web_only" ] && apt_offered "${pair[@]}"; then
        packages+=("${pair[@]}")
    fi
done

# Node serves the page and runs the web module's tests; a machine may have another vendor's,
# whose npm Debian's conflicts with.
command -v node >/dev/null || packages+=(nodejs)
[ -n "$web_only" ] || command -v npm >/dev/null || packages+=(npm)
apt_install_missing "${packages[@]}"

# The page tests' npm packages.
[ -n "$web_only" ] || scripts/web_packages.sh
