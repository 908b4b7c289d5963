#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# The archives the lanes take from the machine's apt sources (scripts/debian_sources.sh): the
# chroot is made from the first, and Qt's source for Windows is fetched from all. A
# third-party archive for Debian that comes first must not be taken for Debian's own.
#
#   debian_sources_test.sh SOURCE_DIR
set -euo pipefail

script=$1/scripts/debian_sources.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

# check NAME EXPECTED: the script's output for the sources written to $etc, for bookworm
check() {
    local got
    got=$(APT_SOURCES_DIR=$etc bash "$script" bookworm)
    if [ "$got" != "$2" ]; then
        printf 'FAILED %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$got"
        status=1
    fi
}
fixture() {
    etc=$scratch/$1
    mkdir -p "$etc/sources.list.d"
}

fixture one-line
cat >"$etc/sources.list" <<'LIST'
# Docker's archive first, with options in brackets
deb [arch=amd64 signed-by=/etc/apt/keyrings/docker.gpg] https://download.docker.com/linux/debian bookworm stable
deb http://ftp.ru.debian.org/debian/ bookworm main contrib
deb-src http://ftp.ru.debian.org/debian/ bookworm main
  deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://security.debian.org/debian-security bookworm-security main
deb http://ftp.ru.debian.org/debian/ bullseye main
deb http://ftp.ru.debian.org/debian/ bookwormish main
LIST
check one-line "http://ftp.ru.debian.org/debian/ bookworm -
http://security.debian.org/debian-security bookworm-security /usr/share/keyrings/debian-archive-keyring.gpg"

fixture deb822
cat >"$etc/sources.list.d/docker.sources" <<'LIST'
Types: deb
URIs: https://download.docker.com/linux/debian
Suites: bookworm
Components: stable
Signed-By: /etc/apt/keyrings/docker.asc
LIST
cat >"$etc/sources.list.d/debian.sources" <<'LIST'
Types: deb deb-src
# a comment inside the paragraph
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main non-free-firmware
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian
Suites: trixie
Components: main
LIST
check deb822 "http://deb.debian.org/debian bookworm /usr/share/keyrings/debian-archive-keyring.gpg
http://deb.debian.org/debian bookworm-updates /usr/share/keyrings/debian-archive-keyring.gpg"

fixture none
check none ""

exit "$status"
