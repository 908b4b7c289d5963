# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Sourced by the start-up benchmarks once their programs are built: runs the rest of the
# script as a desktop session runs programs, and names the desktops it is measured under.
#
# The session: one session bus for the whole script (dbus-run-session; without a bus each
# Qt program would launch one of its own, which no desktop makes it do), the accessibility
# bus of at-spi2-core on it, and a private Xvfb (private_xvfb.sh).
#
# The desktops, one row of results each: desktop_rows lists them; in_desktop ROW COMMAND...
# runs a command with that desktop's settings, after checking that its font reaches Qt.
#   default       no platform theme: Qt's own default font
#   noto-sans-10  qt6ct, as Qt programs are set up on a desktop without a Qt theme of its own
#   cantarell-11  GNOME's way, through the GTK platform theme and GTK's settings
#   window-12px   qt6ct with a 14 px desktop font, which gives the window a 12 px font

if [ -z "${KRAVELON_BENCH_SESSION:-}" ]; then
    export KRAVELON_BENCH_SESSION=1
    exec dbus-run-session -- bash "bench/$(basename "$0")" "$@"
fi

source bench/private_xvfb.sh

# What the desktop the script was started from says must not leak into the rows.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_FONT_DPI QT_SCALE_FACTOR \
    QT_ENABLE_HIGHDPI_SCALING QT_SCREEN_SCALE_FACTORS QT_ACCESSIBILITY \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON XDG_CURRENT_DESKTOP DESKTOP_SESSION GTK_THEME

# The accessibility bus as a desktop starts it, before any program. No screen reader
# runs, so programs find the bus and leave their accessibility off, as they do there.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/at-spi.log" 2>&1 &
at_spi=$!
trap 'kill "$at_spi" 2>/dev/null; wait "$at_spi" 2>/dev/null; cleanup' EXIT
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.05
done

desktop_rows=(default noto-sans-10 cantarell-11 window-12px)
declare -A desktop_theme=([noto-sans-10]=qt6ct [cantarell-11]=gtk3 [window-12px]=qt6ct)
# The font each desktop must give Qt, as bench/desktop_font prints it.
declare -A desktop_font=([default]="Sans Serif 9pt" [noto-sans-10]="Noto Sans 10pt"
    [cantarell-11]="Cantarell 11pt" [window-12px]="Sans Serif 14px")

# Each desktop has a settings folder of its own, so the user's own settings stay out.
for row in "${desktop_rows[@]}"; do
    mkdir -p "$scratch/desktops/$row"
done
write_qt6ct_font() {
    mkdir -p "$scratch/desktops/$1/qt6ct"
    printf '[Fonts]\ngeneral="%s"\n' "$2" >"$scratch/desktops/$1/qt6ct/qt6ct.conf"
}
write_qt6ct_font noto-sans-10 "Noto Sans,10,-1,5,50,0,0,0,0,0"
write_qt6ct_font window-12px "Sans Serif,-1,14,5,50,0,0,0,0,0"
# With no XSETTINGS daemon and no dconf, GTK takes its settings from this file.
mkdir -p "$scratch/desktops/cantarell-11/gtk-3.0"
printf '[Settings]\ngtk-font-name=Cantarell 11\n' \
    >"$scratch/desktops/cantarell-11/gtk-3.0/settings.ini"

in_desktop() (
    local row=$1
    shift
    export XDG_CONFIG_HOME=$scratch/desktops/$row
    if [ -n "${desktop_theme[$row]:-}" ]; then
        export QT_QPA_PLATFORMTHEME=${desktop_theme[$row]}
    fi
    local font
    font=$(build-bench/bench/desktop_font 2>/dev/null)
    if [ "$font" != "${desktop_font[$row]}" ]; then
        echo "desktop $row: Qt got the font \"$font\", not \"${desktop_font[$row]}\"" >&2
        exit 1
    fi
    "$@"
)
