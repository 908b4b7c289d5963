#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Runs orca_session.py: the program heard through the real Orca screen reader, on a desktop
# made for it alone; or, with --page, page_session.py: the web page in Chromium heard so.
# A virtual X server with a window manager, a session bus of its own with the accessibility
# bus, and a speech server whose one voice writes each utterance to a file. Everything runs
# in a process namespace of its own: Orca will not start while it sees another Orca of the
# same user, and others may run one on this machine.
#
#   KRAVELON_TEST_TEXTS=EXPECTED_TEXTS_JSON run_orca.sh PROGRAM [OUT_DIR]
#   KRAVELON_TEST_TEXTS=EXPECTED_TEXTS_JSON run_orca.sh --page SITE_DIR [OUT_DIR]
#     EXPECTED_TEXTS_JSON  the texts to be heard (the build's tests/expected_texts.json)
#     SITE_DIR             the built page, served on 127.0.0.1 by tests/page_reader/serve_page.py
#     OUT_DIR              where Orca's log and the speech server's utterances are kept
#                          (default: a temporary folder, removed at the end)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --inside ]; then
    # The root's propagation is left alone (in a chroot it is no mount point); only the
    # new /proc is kept from the rest of the machine.
    namespace=(unshare --pid --fork --mount --propagation unchanged)
    [ "$(id -u)" -ne 0 ] && namespace+=(--user --map-root-user)
    # The page's server and browser get a network of their own: a loopback and nothing else.
    [ "${1:-}" = --page ] && namespace+=(--net)
    exec "${namespace[@]}" bash "$0" --inside "$@"
fi
mount --make-private /proc
mount -t proc proc /proc
shift
if [ "$1" = --page ]; then
    ip link set lo up
    session=("$here/page_session.py" "$2")
    out=${3:-}
else
    session=("$here/orca_session.py" "$1")
    out=${2:-}
fi

work=$(mktemp -d)
keep=yes
if [ -z "$out" ]; then
    keep=no
    out=$work/out
fi
mkdir -p "$out"
# Nothing of a user's own: no settings, caches or runtime files shared with another run.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
    "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The process namespace ends with this script: every process started here goes with it.
trap 'rm -rf "$work"' EXIT

# Orca speaks Russian only under a Russian C locale; it is made here where the system has
# none generated.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
    mkdir -p "$work/locale"
    localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8"
    export LOCPATH=$work/locale
fi

# The speech server: its voice is a command that appends what it is given to a file, so
# that no synthesizer and no sound card are needed; the sound goes to ALSA's null device.
# The server is started by Orca's first connection, as on a desktop.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$out"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "written" "sd_generic" "written.conf"
DefaultModule written
DefaultLanguage "ru"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/written.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >>$out/spoken.txt"
AddVoice "ru" "MALE1" "ru"
GenericLanguage "ru" "ru" "utf-8"
CONF

. "$here/../../scripts/xvfb.sh"
xvfb_start 1024x768x24 "$out/xvfb.log" || { cat "$out/xvfb.log" >&2; exit 1; }
export LANG=ru_RU.UTF-8 LANGUAGE=ru

status=0
# shellcheck disable=SC2016 # the inner shell expands its own arguments
dbus-run-session -- bash -c '
    set -e
    . "$1"
    shift
    out=${!#}
    openbox --sm-disable >"$out/openbox.log" 2>&1 &
    PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$@"
' bash "$here/../atspi/accessibility_bus.sh" "${session[@]}" "$out" 2>"$out/session.log" ||
    status=$?
if [ "$status" -ne 0 ] && [ "$keep" = no ]; then
    echo "--- the session's standard error:"
    tail -n 40 "$out/session.log"
    [ -f "$out/program.log" ] && { echo "--- the program's:"; tail -n 20 "$out/program.log"; }
    [ -f "$out/chromium.log" ] && { echo "--- Chromium's:"; tail -n 20 "$out/chromium.log"; }
    echo "(run_orca.sh PROGRAM DIR, or --page SITE DIR, keeps Orca's whole log"
    echo " and the voice's utterances in DIR)"
fi
exit "$status"
