#!/usr/bin/env bash
# Checks what a user's system gets from the build: the installed tree, or the .deb.
#
#   install_test.sh installed BUILD_DIR SOURCE_DIR   cmake --install into a scratch prefix
#   install_test.sh deb       BUILD_DIR SOURCE_DIR   cpack's .deb, its fields and contents
set -euo pipefail

mode=$1
build=$(cd "$2" && pwd)
source=$(cd "$3" && pwd)
id=io.github.kravelon.Kravelon
icon_sides="16 22 24 32 48 64 128 256"

scratch=$(mktemp -d "$build/install-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
expect_file() {
    [ -f "$1" ] || fail "missing $1"
}
# The value of KEY in the [Desktop Entry] group, untranslated.
desktop_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$2=//p}" "$1" | head -n 1
}
# Width and height from a PNG's header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", ($1*2^24+$2*2^16+$3*2^8+$4), ($5*2^24+$6*2^16+$7*2^8+$8) }'
}
no_runpath() {
    if readelf -d "$1" | grep -Eq 'RPATH|RUNPATH'; then
        fail "$1 carries a library search path: $(readelf -d "$1" | grep -E 'RPATH|RUNPATH')"
    fi
}

# Everything a menu, an icon theme and a software centre look at, in a tree laid out as /usr.
check_tree() {
    local root=$1
    local binary=$root/bin/kravelon
    local desktop=$root/share/applications/$id.desktop
    local icons=$root/share/icons/hicolor
    local icon=$icons/32x32/apps/$id.png
    local metainfo=$root/share/metainfo/$id.metainfo.xml
    for file in "$binary" "$desktop" "$metainfo" "$icons/scalable/apps/$id.svg"; do
        expect_file "$file"
    done
    # Menus, docks and software centres each take the size they draw at.
    for side in $icon_sides; do
        expect_file "$icons/${side}x$side/apps/$id.png"
    done
    [ $failures -eq 0 ] || return 0
    [ -x "$binary" ] || fail "$binary is not executable"
    no_runpath "$binary"

    # The validators' notes that do not break a menu (hints, infos) are let through.
    local report
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
    if grep -Eq 'error:|warning:' <<<"$report"; then
        fail "desktop-file-validate: $report"
    fi
    report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli: $report"
    grep -q "<icon type=\"stock\">$id</icon>" "$metainfo" || fail "metainfo does not name the icon $id"

    [ "$(desktop_value "$desktop" Exec)" = kravelon ] || fail "Exec= does not start kravelon"
    [ "$(desktop_value "$desktop" Icon)" = "$id" ] || fail "Icon= is not $id"
    local categories
    categories=$(desktop_value "$desktop" Categories)
    for category in Education Engineering; do
        [[ ";$categories" == *";$category;"* ]] || fail "Categories= lacks $category"
    done
    # The menu shows the untranslated name and comment: they are the Russian ones.
    for key in Name Comment; do
        # Cyrillic letters, as UTF-8 lead bytes: byte-wise, whatever the locale.
        desktop_value "$desktop" $key | LC_ALL=C grep -q $'[\xd0\xd1]' || fail "$key= is not in Russian"
    done
    for side in $icon_sides; do
        local sized=$icons/${side}x$side/apps/$id.png
        [ "$(png_size "$sized")" = "${side}x$side" ] || fail "$sized is $(png_size "$sized")"
    done
    cmp -s "$icon" "$source/assets/icon.png" || fail "the 32 x 32 icon is not assets/icon.png"
    grep -q '<svg' "$icons/scalable/apps/$id.svg" || fail "the scalable icon is not an SVG"

    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $id.desktop"
    grep -q '<binary>kravelon</binary>' "$metainfo" || fail "metainfo does not provide kravelon"
    # The software centre's picture is the one the README shows.
    grep -Eq '<image type="source"[^>]*>https://[^<]*/docs/screenshot\.png</image>' "$metainfo" ||
        fail "metainfo has no screenshot at docs/screenshot.png"
    expect_file "$source/docs/screenshot.png"
}

case $mode in
installed)
    cmake --install "$build" --prefix "$scratch/usr" >/dev/null
    check_tree "$scratch/usr"
    # The installed program starts on its own, away from the build tree: still running
    # after two seconds (timeout's 124) rather than stopped by a missing piece.
    status=0
    (cd "$scratch" && QT_QPA_PLATFORM=offscreen timeout 2 "$scratch/usr/bin/kravelon") \
        >"$scratch/run.log" 2>&1 || status=$?
    [ $status -eq 124 ] || fail "the installed program stopped with $status: $(cat "$scratch/run.log")"
    ;;
deb)
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
        { cat "$scratch/cpack.log" >&2; fail "cpack failed"; exit 1; }
    debs=("$scratch"/out/kravelon_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { fail "no single kravelon_*.deb"; exit 1; }
    deb=${debs[0]}
    [ "$(dpkg-deb -f "$deb" Package)" = kravelon ] || fail "the package is not named kravelon"
    depends=$(dpkg-deb -f "$deb" Depends)
    for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins \
        fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n; do
        [[ "$depends" == *"$package"* ]] || fail "Depends: lacks $package ($depends)"
    done
    [[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-wayland* ]] || fail "Recommends: lacks qt6-wayland"
    listing=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
    for path in ./usr/bin/kravelon ./usr/share/applications/$id.desktop \
        ./usr/share/icons/hicolor/32x32/apps/$id.png ./usr/share/icons/hicolor/scalable/apps/$id.svg \
        ./usr/share/metainfo/$id.metainfo.xml; do
        grep -qxF "$path" <<<"$listing" || fail "the package lacks $path"
    done
    # Nothing outside /usr, nothing of the build tree.
    if grep -v '^\./usr/' <<<"$listing" | grep -qv '^\./$'; then
        fail "the package puts files outside /usr: $(grep -v '^\./usr/' <<<"$listing")"
    fi
    dpkg-deb -x "$deb" "$scratch/root"
    check_tree "$scratch/root/usr"
    ;;
*)
    echo "usage: install_test.sh installed|deb BUILD_DIR SOURCE_DIR" >&2
    exit 2
    ;;
esac

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed ($mode)"
