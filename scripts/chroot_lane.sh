#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# The lane of another Debian release: a debootstrap minbase chroot of SUITE, made when it is
# missing and kept outside the clone, with the locales the tests use generated in it. The
# clone is bound into it and scripts/lane.sh runs there, building into build-NAME.
# The mounts live in a mount namespace of their own and go when the lane ends; the tests run
# without a network and with a /tmp of their own, so that their X servers and buses cannot
# meet the machine's own or another lane's.
#
#   chroot_lane.sh NAME SUITE             the tests of that release, into build-NAME
#   chroot_lane.sh NAME SUITE --windows   the Windows lane (scripts/windows.sh) there instead
#   KRAVELON_CHROOTS=DIR   where the chroots are kept (default /var/cache/kravelon)
set -euo pipefail
cd "$(dirname "$0")/.."

name=$1
suite=$2
root="${KRAVELON_CHROOTS:-/var/cache/kravelon}/$suite"
source_dir=$(pwd)

say() { echo "[$name] $*"; }

# debootstrap and chroot live in sbin, which a user's PATH (and so su's) may lack.
export PATH=$PATH:/usr/sbin:/sbin

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=KRAVELON_CHROOTS,CI "$0" "$@"
fi

# The machine's own Debian mirror (the one of its release's main suite), where it has one.
mirror() {
    local found
    found=$(scripts/debian_sources.sh | awk '$2 !~ /-/ { print $1; exit }')
    echo "${found:-http://deb.debian.org/debian}"
}

# One lane at a time in a chroot: another would find it half made, or its packages locked.
mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock 9

# Run through sudo, the lane's build folder in the clone goes back to the user who ran it.
if [ -n "${SUDO_UID:-}" ]; then
    # shellcheck disable=SC2153 # sudo sets SUDO_GID with SUDO_UID
    trap 'chown -R "$SUDO_UID:$SUDO_GID" "build-$name" 2>/dev/null || true' EXIT
fi

if [ ! -f "$root/.kravelon-ready" ]; then
    command -v debootstrap >/dev/null || (. scripts/apt.sh && apt_install debootstrap)
    say "making a $suite chroot in $root"
    rm -rf "$root"
    debootstrap --variant=minbase "$suite" "$root" "$(mirror)" >"$root.debootstrap.log" 2>&1 || {
        tail -n 30 "$root.debootstrap.log"
        exit 1
    }
    touch "$root/.kravelon-ready"
fi

inside() { # COMMAND...: runs in the chroot, with the clone at /src
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    unshare --mount --propagation private ${offline:+--net} -- bash -c '
        set -e
        root=$1 source_dir=$2
        shift 2
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/tmp" # lanes side by side keep their X sockets apart
        mkdir -p "$root/src"
        mount --bind "$source_dir" "$root/src"
        cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
        exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 CI="${CI:-}" "$@"
    ' bash "$root" "$source_dir" "$@"
}

# The release's security suite beside its main one, as a Debian system has it: Debian 12
# has its newest LLVM (the web module's toolchain) there only. From the machine's own
# security mirror, where it has one.
if ! grep -qs "^deb .* $suite-security " "$root/etc/apt/sources.list"; then
    security=$(scripts/debian_sources.sh | awk '$2 ~ /-security$/ { print $1; exit }')
    echo "deb ${security:-http://deb.debian.org/debian-security} $suite-security main" \
        >>"$root/etc/apt/sources.list"
    say "added $suite-security to the chroot's sources"
    offline='' inside bash -c '. /src/scripts/apt.sh && apt_update'
fi

say "locales"
offline='' inside bash -c '
    set -e
    if ! locale -a 2>/dev/null | grep -qi "^ru_RU.utf8$"; then
        . /src/scripts/apt.sh
        apt_install locales >/dev/null
        printf "en_US.UTF-8 UTF-8\nru_RU.UTF-8 UTF-8\n" >/etc/locale.gen
        locale-gen >/dev/null
    fi'
if [ "${3:-}" = --windows ]; then
    # The Windows lane installs what it needs and fetches Qt's source itself, so it keeps the
    # network; its X server picks a free display, and wine's sockets are in the private /tmp.
    offline='' inside /src/scripts/windows.sh "build-$name"
else
    # Set-up needs the network; the build and the tests run without it. The page tests' npm
    # packages (plain JavaScript, bound in with the clone) come through this machine's npm,
    # which trusts what this machine trusts (a proxy's certificate, say; the new chroot knows
    # none); the chroot's set-up finds them in place.
    command -v npm >/dev/null || (. scripts/apt.sh && apt_install npm)
    scripts/web_packages.sh
    offline='' inside /src/scripts/setup.sh
    offline=1 inside /src/scripts/lane.sh "$name" "build-$name"
fi
