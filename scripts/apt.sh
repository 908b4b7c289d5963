# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Sourced by the set-up scripts: apt-get as root, or through sudo, that waits for another
# package manager to finish (as an unattended upgrade runs after boot) instead of failing
# on its lock, for ten minutes at most.
#
#   apt_install PACKAGE...           apt-get update, then apt-get install of the packages
#   apt_install_missing PACKAGE...   the same for those of them not installed yet, if any
#   apt_offered PACKAGE...           whether apt has a version of each

apt_wait=600 # seconds
apt_sudo=()
[ "$(id -u)" -ne 0 ] && apt_sudo=(sudo)

# apt-get update knows no lock timeout: it fails at once on the lists' lock, so it is
# tried again while that is the reason.
apt_update() {
    local errors start=$SECONDS waiting=
    errors=$(mktemp)
    until "${apt_sudo[@]}" apt-get update -qq 2>"$errors"; do
        if ! grep -q 'Could not get lock' "$errors" || [ $((SECONDS - start)) -ge $apt_wait ]; then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        if [ -z "$waiting" ]; then
            echo "Waiting for another package manager: $(grep -m 1 'Could not get lock' "$errors")"
            waiting=1
        fi
        sleep 2
    done
    [ -n "$waiting" ] && echo "The package lists are free again after $((SECONDS - start)) s."
    cat "$errors" >&2 # apt's warnings, if any
    rm -f "$errors"
}

apt_install() {
    apt_update || return 1
    DEBIAN_FRONTEND=noninteractive "${apt_sudo[@]}" apt-get install -y -qq --no-install-recommends \
        -o DPkg::Lock::Timeout=$apt_wait "$@"
}

apt_install_missing() {
    local package missing=()
    for package; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    apt_install "${missing[@]}"
}

apt_offered() {
    local package
    for package; do
        # show answers 0 if it has any one of the packages it is given
        apt-cache show --no-all-versions "$package" >/dev/null 2>&1 || return 1
    done
}
