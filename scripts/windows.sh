#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# The program for 64-bit Windows, built on this Debian 12 machine: the installer and the
# portable zip, tested under wine. Qt for Windows comes from Debian's own Qt source, built
# once with the mingw-w64 cross compiler and kept in a cache outside the clone.
#
#   windows.sh [--no-test] [BUILD_DIR]   BUILD_DIR defaults to build-windows
#
# KRAVELON_CACHE (default /var/cache/kravelon for root, ~/.cache/kravelon for a user) holds
# the built Qt and GoogleTest; a change of Qt's version, its configuration, the toolchain
# file or the compiler builds them anew.
# KRAVELON_JOBS caps the parallel compile jobs (default: the cores, eight at most).
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD

test=yes
if [ "${1:-}" = --no-test ]; then
    test=
    shift
fi
build=$(realpath -m "${1:-build-windows}")
# The built Qt is kept where the one who runs this may write: the machine's cache for root,
# the user's own cache for anybody else.
if [ -n "${KRAVELON_CACHE:-}" ]; then
    cache=$KRAVELON_CACHE
elif [ "$(id -u)" -eq 0 ]; then
    cache=/var/cache/kravelon
else
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/kravelon
fi
jobs=${KRAVELON_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
[ "$(nproc)" -lt "$jobs" ] && jobs=$(nproc)
toolchain=$source/cmake/mingw-w64-x86_64.cmake

say() { echo "[windows] $*"; }

# ---- Packages ---------------------------------------------------------------------------
packages=(
    cmake ninja-build dpkg-dev xz-utils
    g++-mingw-w64-x86-64-posix            # Qt 6 needs the posix thread model
    qt6-base-dev-tools                    # moc, rcc, uic: the host tools of the same Qt
    qt6-base-dev                          # and their CMake packages (Qt6HostInfo among them)
    googletest                            # GoogleTest's source, built for Windows
    wine wine64 xvfb xdotool              # the tests and the installer, on a virtual X server
    nsis zip icoutils                     # the installer, the zip, the .exe's icon
    fonts-dejavu-core fonts-dejavu-extra  # shipped: the scheme pictures are drawn in them
    qt6-translations-l10n                 # shipped: Qt's own texts in Russian
    locales                               # the Russian and the English locale wine starts in
    g++ libgtest-dev libmpfr-dev pkg-config # the native build of the core, compared with it
    unzip imagemagick                     # the zip's list; import, the screenshot
)
. scripts/apt.sh
apt_install_missing "${packages[@]}"
mkdir -p "$cache"

# ---- Qt's source: Debian's package of the Qt whose host tools are installed --------------
qt_package_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
qt_version=${qt_package_version%%+*}
qt_source_dir=$cache/qt6-base-source/$qt_package_version

# deb-src lines for the Debian archives this machine already uses, in a private list and
# state folder, so that the machine's apt configuration stays as it is.
write_source_list() {
    local uri suite key
    scripts/debian_sources.sh | while read -r uri suite key; do
        if [ "$key" = - ]; then
            echo "deb-src $uri $suite main"
        else
            echo "deb-src [signed-by=$key] $uri $suite main"
        fi
    done
}

fetch_qt_source() {
    [ -f "$qt_source_dir/.complete" ] && return
    say "fetching Debian's source of qt6-base $qt_package_version"
    local apt_dir=$cache/apt
    rm -rf "$apt_dir" "$qt_source_dir"
    mkdir -p "$apt_dir/lists/partial" "$qt_source_dir"
    write_source_list >"$apt_dir/sources.list"
    local apt=(apt-get -q -o Dir::Etc::SourceList="$apt_dir/sources.list"
        -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$apt_dir/lists"
        -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User=root)
    "${apt[@]}" update >/dev/null
    (cd "$qt_source_dir" && "${apt[@]}" source --download-only "qt6-base=$qt_package_version")
    rm -rf "$apt_dir"
    touch "$qt_source_dir/.complete"
}

# ---- Qt for Windows ---------------------------------------------------------------------
# Widgets, Gui, PrintSupport and Test as DLLs. OpenGL is off at its input too (the feature
# alone leaves qwindowswindow.cpp asking for it); the tablet events are off because Debian's
# tarball drops the wintab headers they need. Every library Qt bundles is built from its own
# copy.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)
compiler_version=$(x86_64-w64-mingw32-g++-posix --version | head -1)
key=$(printf '%s\n' "$qt_package_version" "${qt_options[@]}" "$compiler_version" |
    cat - "$toolchain" | sha256sum | cut -c1-12)
qt=$cache/qt-$qt_version-mingw-$key

build_qt() {
    [ -f "$qt/.complete" ] && return
    fetch_qt_source
    say "building Qt $qt_version for Windows into $qt (a cache miss)"
    local work=$cache/qt-build-$key
    rm -rf "$work" "$qt"
    mkdir -p "$work"
    (cd "$work" && dpkg-source -q -x "$qt_source_dir/qt6-base_$qt_package_version.dsc" source)
    local start=$SECONDS
    cmake -S "$work/source" -B "$work/build" -G Ninja --log-level=WARNING \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt" "${qt_options[@]}" \
        >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log"; exit 1; }
    local configured=$SECONDS
    cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
        { grep -B 2 -A 20 -m 3 '^FAILED' "$work/build.log"; exit 1; }
    cmake --install "$work/build" >/dev/null
    # Kept with the build, for the lane times in docs/testing.md and the next warm run's output.
    echo "Qt configured in $((configured - start)) s, built in $((SECONDS - configured)) s" \
        "with $jobs jobs on $(nproc) cores" >"$qt/build-time.txt"

    # Qt's licence texts, for the package; debian/copyright names the licence of each part.
    mkdir -p "$qt/share/kravelon/licenses"
    cp "$work/source/LICENSES/"* "$qt/share/kravelon/licenses/"
    cp "$work/source/debian/copyright" "$qt/share/kravelon/licenses/debian-copyright.txt"
    rm -rf "$work"
    touch "$qt/.complete"
}

# The note the package carries beside Qt's licences: where Qt's corresponding source is
# and how it was configured. Written on every run, so that it follows this script.
write_qt_note() {
    local notes=$qt/share/kravelon
    cp "$toolchain" "$notes/"
    {
        echo "Qt $qt_version (qtbase), built from Debian's source package"
        echo "qt6-base $qt_package_version:"
        echo "    apt-get source qt6-base=$qt_package_version"
        echo "    https://sources.debian.org/src/qt6-base/$qt_package_version/"
        echo "    https://snapshot.debian.org/package/qt6-base/$qt_package_version/"
        echo "with Debian's patches applied (dpkg-source -x), unchanged otherwise."
        echo
        echo "Cross-compiled by $compiler_version (x86_64-w64-mingw32, posix threads),"
        echo "with the host tools of Debian's qt6-base-dev-tools $qt_package_version:"
        echo "    cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE=mingw-w64-x86_64.cmake (beside this file)"
        printf '        %s\n' "${qt_options[@]}"
        echo
        echo "The Qt libraries are the DLLs beside kravelon.exe: under the LGPL you may"
        echo "replace them with your own build of the same Qt version."
        echo "Qt's licence texts are in licenses/ beside this file; debian-copyright.txt"
        echo "there names the licence of each part of Qt's source, the libraries Qt"
        echo "bundles included."
    } >"$notes/qt-source.txt"
}

# ---- GoogleTest for Windows, from the source Debian's googletest package ships ----------
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
gtest_key=$(printf '%s\n' "$gtest_version" "$compiler_version" | cat - "$toolchain" |
    sha256sum | cut -c1-12)
gtest=$cache/googletest-${gtest_version%%-*}-mingw-$gtest_key

build_gtest() {
    [ -f "$gtest/.complete" ] && return
    say "building GoogleTest $gtest_version for Windows into $gtest"
    local work=$cache/googletest-build-$gtest_key
    rm -rf "$work" "$gtest"
    cmake -S /usr/src/googletest -B "$work" -G Ninja --log-level=WARNING \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest" -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$work" --parallel "$jobs" >/dev/null
    cmake --install "$work" >/dev/null
    rm -rf "$work"
    touch "$gtest/.complete"
}

# ---- The locales wine starts in: compiled into the cache, the system's left as they are --
locales=$cache/locales
make_locales() {
    local name
    for name in ru_RU en_US; do
        if [ ! -d "$locales/$name.UTF-8" ]; then
            mkdir -p "$locales"
            localedef -i "$name" -f UTF-8 "$locales/$name.UTF-8"
        fi
    done
}

# Two Windows builds of Qt from one source must not write the cache at once.
exec 9>"$cache/windows.lock"
flock 9
build_qt
say "$(cat "$qt/build-time.txt" 2>/dev/null || echo "Qt from the cache"): $qt"
write_qt_note
build_gtest
make_locales
flock -u 9

# ---- The program ------------------------------------------------------------------------
say "building the program in $build"
start=$SECONDS
KRAVELON_WINDOWS_QT=$qt KRAVELON_WINDOWS_GTEST=$gtest KRAVELON_WINE_LOCALES=$locales \
    cmake --preset windows -B "$build" --log-level=WARNING
cmake --build "$build" --parallel "$jobs"
(cd "$build" && cpack -C Release >/dev/null)
say "built in $((SECONDS - start)) s:"
ls -l "$build"/kravelon-*-win64.exe "$build"/kravelon-*-win64.zip

[ -z "$test" ] && exit 0

# ---- Tests under wine, on a virtual X server --------------------------------------------
say "testing under wine"
. scripts/xvfb.sh
trap xvfb_stop EXIT
xvfb_start 1280x1024x24
# The wine prefix of each locale made now, untimed: under a loaded machine that can take a
# minute, which the tests' discovery would count against its limit.
# Each prefix's wineserver is kept alive until the tests end. Left to itself, it shuts the
# prefix down a few seconds after its last program ends, and a test that starts just then
# can fail before it prints a line; many short tests in parallel meet that moment.
wine_locales=(ru_RU.UTF-8 en_US.UTF-8)
own_locale=${LC_ALL:-${LANG:-C}}
case " ${wine_locales[*]} " in
*" $own_locale "*) ;;
*) wine_locales+=("$own_locale") ;;
esac
in_prefix() {
    LOCPATH=$locales LC_ALL=$1 tests/windows/wine.sh "$build/wine" "$locales" "${@:2}"
}
end_wine() {
    local locale
    for locale in "${wine_locales[@]}"; do
        in_prefix "$locale" --server -k 2>/dev/null || true
    done
}
trap 'end_wine; xvfb_stop' EXIT
for locale in "${wine_locales[@]}"; do
    in_prefix "$locale" --server -w # one that the build's test discovery left ends first
    in_prefix "$locale" --server -p
    in_prefix "$locale" wineboot
done
status=0

# The same digits: the core's results for a seeded set of random inputs, printed by the
# Windows build under wine and by a native build of the core, byte for byte alike. (Called
# in a condition, so each step says itself when it fails.)
same_digits() {
    local cases=100000 seed=20261221 native=$build/native
    cmake --preset core -B "$native" --log-level=WARNING || return 1
    cmake --build "$native" --target calculation_cases >/dev/null || return 1
    "$native/tests/calculation_cases" "$seed" "$cases" >"$native/cases.txt" || return 1
    in_prefix en_US.UTF-8 "$build/bin/calculation_cases.exe" "$seed" "$cases" \
        >"$build/cases.txt" || return 1
    tests/digits/compare_cases.sh "the Windows build" "$native/cases.txt" "$build/cases.txt" \
        "$cases" | sed 's/^/[windows] /'
}
same_digits || status=1

# Wine's own errors, and no more of its log, go into a failed test's output.
WINEDEBUG=${WINEDEBUG:--all,err+all} \
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs" || status=$?
if [ "$status" -ne 0 ]; then
    failed="$build/Testing/Temporary/LastTestsFailed.log"
    [ -f "$failed" ] && say "FAILED tests:" && sed 's/^[0-9]*:/[windows]   /' "$failed"
    exit "$status"
fi
say "passed"
