#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# The Windows installer as a user meets it, under wine on the X server in DISPLAY: it
# installs silently under the 64-bit Program Files with the same files as the portable zip
# and a Start-menu entry «Кравелон»; the program carries its icon and version; installed,
# it starts, shows its window and calculates; the uninstaller removes every file, the entry and its registry key.
#
#   installer_test.sh INSTALLER ZIP WORK_DIR LOCALES
#
# LOCALES is a folder of compiled locales for wine's LOCPATH, or - for the system's.
# The window after the calculation is kept as WORK_DIR/screenshot.png.
set -euo pipefail

installer=$1
zip=$2
work=$3
locales=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ -f "$installer" ] || fail "no installer $installer (cpack makes it)"
[ -f "$zip" ] || fail "no zip $zip (cpack makes it)"
[ -n "${DISPLAY:-}" ] || fail "needs an X server in DISPLAY (scripts/xvfb.sh)"

# A new Windows each time, Russian as the users the program is written for.
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
[ "$locales" != - ] && export LOCPATH=$locales
export LC_ALL=ru_RU.UTF-8
trap 'wineserver -k 2>/dev/null || true' EXIT
wine wineboot --init >/dev/null 2>&1
wineserver -w

# ---- Installing ------------------------------------------------------------------------
program_files=$WINEPREFIX/drive_c/Program\ Files
folder=$program_files/Kravelon
timeout 300 wine "$installer" /S >/dev/null 2>&1 || fail "the installer exited with $?"
wineserver -w
[ -f "$folder/kravelon.exe" ] || fail "nothing installed in C:\\Program Files\\Kravelon"
echo "installed in C:\\Program Files\\Kravelon"

# The same files as the zip, and the uninstaller.
unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort >"$work/zip.list"
(cd "$folder" && find . -type f | sed 's|^\./||' | sort) >"$work/installed.list"
extra=$(comm -13 "$work/zip.list" "$work/installed.list")
missing=$(comm -23 "$work/zip.list" "$work/installed.list")
[ -z "$missing" ] || fail "the zip has files the installer left out: $missing"
[ "$extra" = Uninstall.exe ] || fail "installed beside the zip's files: $extra"
echo "the zip's $(wc -l <"$work/zip.list") files, and Uninstall.exe"

# The Start-menu folder and entry «Кравелон», for every user, as an administrator installs.
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Кравелон
entry=$menu/Кравелон.lnk
[ -f "$entry" ] || fail "no Start-menu entry «Кравелон»: $(ls -R "$WINEPREFIX/drive_c/ProgramData" 2>&1)"
# The shortcut points at the program, whose first icon the Start menu shows.
grep -aq 'kravelon\.exe' "$entry" || fail "the entry does not start kravelon.exe"
echo "Start-menu entry «Кравелон» -> kravelon.exe"

# The program's own resources: its icon, which the entry shows, and its name and version,
# which Explorer shows in its properties.
version=${zip##*/kravelon-}
version=${version%-win64.zip}
resources=$(wrestool -l "$folder/kravelon.exe")
grep -q 'type=group_icon' <<<"$resources" || fail "kravelon.exe has no icon"
# The version's strings are UTF-16, each ended by a zero character.
strings=$(wrestool -x --raw --type=16 "$folder/kravelon.exe" | iconv -f UTF-16LE -t UTF-8 -c |
    tr '\0' '\n')
grep -A 2 -a 'ProductName' <<<"$strings" | grep -qx 'Кравелон' ||
    fail "kravelon.exe does not name itself Кравелон"
grep -A 2 -a 'ProductVersion' <<<"$strings" | grep -qx "$version" ||
    fail "kravelon.exe does not carry the version $version"
echo "kravelon.exe carries its icon and Кравелон $version"

# ---- The installed program ---------------------------------------------------------------
wine "C:\\Program Files\\Kravelon\\kravelon.exe" >/dev/null 2>&1 &
title='Кравелон стержня трубчатого сечения'
window=
for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || fail "the installed program showed no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "the window is shown, ${WIDTH} x ${HEIGHT}"
[[ $WIDTH -gt 600 && $HEIGHT -gt 400 ]] || fail "the window is too small"

# A steel tube 50 x 5, 2 m, on the first scheme, as tools/screenshot.sh takes it.
sleep 1
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}
click 89 53                                  # Труба
click 249 53; xdotool type 50                 # D
click 249 93; xdotool type 5                  # s
click 498 26; sleep 0.5; xdotool key Return    # the first material: Сталь
click 616 84; xdotool type 2000               # the length
click 41 270                                  # the first scheme
click 616 84; xdotool key End
sleep 1
import -window "$window" "$work/screenshot.png"
echo "screenshot: $work/screenshot.png"

wineserver -k
wineserver -w || true

# ---- Uninstalling -------------------------------------------------------------------------
# The uninstaller copies itself out of the folder and runs from there: wineserver -w waits.
timeout 300 wine "C:\\Program Files\\Kravelon\\Uninstall.exe" /S >/dev/null 2>&1 ||
    fail "the uninstaller exited with $?"
wineserver -w
if [ -d "$folder" ]; then
    left=$(cd "$folder" && find . -mindepth 1 | sed 's|^\./||')
    fail "the uninstaller left in C:\\Program Files\\Kravelon: ${left:-the empty folder}"
fi
[ ! -e "$entry" ] || fail "the uninstaller left the Start-menu entry"
[ ! -d "$menu" ] || fail "the uninstaller left the Start-menu folder"
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kravelon' \
    >/dev/null 2>&1; then
    fail "the uninstaller left its entry under Uninstall in the registry"
fi
echo "uninstalled: no file, no entry, no registry key left"

# What wine cannot show of Windows, said where the run is read.
echo "not checked under wine: the window in Windows' own dialog font (wine has no face for"
echo "  MS Shell Dlg here and sets the captions in a fallback serif), and the program through"
echo "  UI Automation (no Windows screen reader runs under wine)"
