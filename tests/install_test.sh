#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Checks what a user's system gets from the build: the installed tree, or the .deb.
#
#   install_test.sh installed BUILD_DIR SOURCE_DIR APP_ID ICON_SIDES   cmake --install into a
#                                                                      scratch prefix
#   install_test.sh deb       BUILD_DIR SOURCE_DIR APP_ID ICON_SIDES   cpack's .deb, its fields
#                                                                      and contents, lintian
#
# APP_ID and ICON_SIDES (the icon theme's sizes, "16 22 ...") are the build's own, from CMake.
set -euo pipefail

mode=$1
build=$(cd "$2" && pwd)
source=$(cd "$3" && pwd)
id=$4
icon_sides=$5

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

# The newest release the metainfo names.
metainfo_release() {
    sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$1" | head -n 1
}
# gzip -9n: no file name (flags 0) and no time (bytes 4..7) stored, best compression (2).
expect_gzip_9n() {
    local header
    header=$(od -An -tu1 -j3 -N6 "$1" | xargs)
    [ "$header" = "0 0 0 0 0 2" ] || fail "$1 is not made by gzip -9n (flags, time, level: $header)"
}
# The option names a manual page documents, one a line.
page_options() {
    zcat "$1" | grep -oE '^\.BI? \\-[a-z]+' | sed 's/.*-//' | sort
}

# What Debian asks of every package: the copyright, the changelog, the manual pages.
check_documents() {
    local root=$1
    local copyright=$root/share/doc/kravelon/copyright
    local changelog=$root/share/doc/kravelon/changelog.gz
    local pages=("$root/share/man/man1/kravelon.1.gz" "$root/share/man/ru/man1/kravelon.1.gz")
    local before=$failures
    for file in "$copyright" "$changelog" "${pages[@]}"; do
        expect_file "$file"
    done
    [ $failures -eq "$before" ] || return 0
    for file in "$changelog" "${pages[@]}"; do
        expect_gzip_9n "$file"
    done

    zcat "$changelog" >"$scratch/changelog"
    local version
    version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version) || fail "the changelog does not parse"
    [ "$version" = "$(metainfo_release "$root/share/metainfo/$id.metainfo.xml")" ] ||
        fail "the changelog's newest version $version is not the metainfo's newest release"

    # Machine-readable (DEP-5), every licence it names spelled out, the MIT one as LICENSES/ has it.
    /usr/bin/python3 - "$copyright" "$source/LICENSES/MIT.txt" <<'EOF' || fail "$copyright (see above)"
import sys
from debian.copyright import Copyright

with open(sys.argv[1], encoding="utf-8") as f:
    copyright = Copyright(f, strict=True)
texts = {p.license.synopsis: p.license.text for p in copyright.all_license_paragraphs()}
for files in copyright.all_files_paragraphs():
    if not files.license.text and not texts.get(files.license.synopsis):
        sys.exit(f"no text for the licence {files.license.synopsis} of {' '.join(files.files)}")
with open(sys.argv[2], encoding="utf-8") as f:
    mit = f.read()
if " ".join(texts.get("Expat", "").split()) != " ".join(mit[mit.index("Permission"):].split()):
    sys.exit("the Expat licence text is not the one in LICENSES/MIT.txt")
EOF

    # Read as lintian reads them: no warning from man, a whatis line, and the same
    # options in both languages.
    local page warnings
    for page in "${pages[@]}"; do
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man --warnings on $page: $warnings"
        LC_ALL=C.UTF-8 lexgrog "$page" | grep -q ': "kravelon - ' || fail "$page has no whatis line"
    done
    [ -n "$(page_options "${pages[0]}")" ] || fail "${pages[0]} documents no option"
    [ "$(page_options "${pages[0]}")" = "$(page_options "${pages[1]}")" ] ||
        fail "the manual pages document different options"
}

# Everything a menu, an icon theme and a software centre look at, in a tree laid out as /usr.
check_tree() {
    local root=$1
    local binary=$root/bin/kravelon
    local desktop=$root/share/applications/$id.desktop
    local icons=$root/share/icons/hicolor
    local icon=$icons/32x32/apps/$id.png
    local metainfo=$root/share/metainfo/$id.metainfo.xml
    local before=$failures
    for file in "$binary" "$desktop" "$metainfo" "$icons/scalable/apps/$id.svg"; do
        expect_file "$file"
    done
    # Menus, docks and software centres each take the size they draw at.
    for side in $icon_sides; do
        expect_file "$icons/${side}x$side/apps/$id.png"
    done
    # A missing file stops only this tree's checks, whatever failed before.
    [ $failures -eq "$before" ] || return 0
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
    check_documents "$root"
}

case $mode in
installed)
    cmake --install "$build" --prefix "$scratch/usr" >/dev/null
    check_tree "$scratch/usr"
    # The installed program starts on its own, away from the build tree: still running
    # after two seconds (timeout's 124) rather than stopped by a missing piece.
    # In a shell of its own, which reports a crash into the log rather than here.
    run_installed() {
        status=0
        bash -c 'cd "$1" && shift && QT_QPA_PLATFORM=offscreen timeout 2 "$@"; exit $?' sh \
            "$scratch" "$scratch/usr/bin/kravelon" "$@" >"$scratch/run.log" 2>&1 || status=$?
    }
    run_installed
    [ $status -eq 124 ] || fail "the installed program stopped with $status: $(cat "$scratch/run.log")"
    # As the manual page says: Qt's options reach Qt, and no other argument stops the program.
    run_installed -style Fusion -reverse --help no-such-file
    [ $status -eq 124 ] || fail "the program stopped on Qt's options or a stray argument: $(cat "$scratch/run.log")"
    run_installed -platform no-such-platform
    [[ $status -ne 124 && $status -ne 0 ]] || fail "-platform did not reach Qt"
    ;;
deb)
    # Under a strict umask, which must not show in the package's folders.
    (umask 077 && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out") \
        >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; exit 1; }
    debs=("$scratch"/out/kravelon_*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { fail "no single kravelon_*.deb"; exit 1; }
    deb=${debs[0]}
    [ "$(dpkg-deb -f "$deb" Package)" = kravelon ] || fail "the package is not named kravelon"
    depends=$(dpkg-deb -f "$deb" Depends)
    for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins \
        fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n; do
        [[ "$depends" == *"$package"* ]] || fail "Depends: lacks $package ($depends)"
    done
    [[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-wayland* ]] || fail "Recommends: lacks qt6-wayland"
    listing=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
    [ "$(dpkg-deb -f "$deb" Version)" = "$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Version)" ] ||
        fail "the package's version is not the changelog's"
    for path in ./usr/bin/kravelon ./usr/share/applications/$id.desktop \
        ./usr/share/icons/hicolor/32x32/apps/$id.png ./usr/share/icons/hicolor/scalable/apps/$id.svg \
        ./usr/share/metainfo/$id.metainfo.xml \
        ./usr/share/doc/kravelon/copyright ./usr/share/doc/kravelon/changelog.gz \
        ./usr/share/man/man1/kravelon.1.gz ./usr/share/man/ru/man1/kravelon.1.gz; do
        grep -qxF "$path" <<<"$listing" || fail "the package lacks $path"
    done
    # Nothing outside /usr, nothing of the build tree.
    if grep -v '^\./usr/' <<<"$listing" | grep -qv '^\./$'; then
        fail "the package puts files outside /usr: $(grep -v '^\./usr/' <<<"$listing")"
    fi
    dpkg-deb -x "$deb" "$scratch/root"
    check_tree "$scratch/root/usr"
    # Debian's verdict: no error, no warning; the informational tags left are shown. Lintian
    # only reads the .deb, so its tags are the same as root or not (as root it adds a note
    # on stderr, kept apart from them).
    lintian_status=0
    lintian --display-info --fail-on error,warning "$deb" >"$scratch/lintian.log" \
        2>"$scratch/lintian.err" || lintian_status=$?
    sed 's/^/lintian: /' "$scratch/lintian.log"
    if [ $lintian_status -ne 0 ] || grep -q '^[EW]: ' "$scratch/lintian.log"; then
        fail "lintian failed with $lintian_status: $(cat "$scratch/lintian.err")"
    fi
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
