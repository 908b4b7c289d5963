#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Sets up, builds and runs every test headless, in two release lanes: this machine's own
# system, then the other current Debian release in a chroot (Debian 13 beside Debian 12,
# Debian 12 beside 13 or any other system); and in the Windows lane, the Windows build
# cross-compiled on Debian 12 (the machine, or else its Debian 12 chroot) and tested under
# wine (scripts/windows.sh).
#
#   test.sh                  every lane
#   test.sh --lane host      this machine's system only
#   test.sh --lane debian13  (or debian12) that release's chroot only
#   test.sh --lane windows   the Windows build only
set -euo pipefail
cd "$(dirname "$0")/.."

only=
if [ "${1:-}" = --lane ]; then
    only=${2:?"--lane takes host, debian12, debian13 or windows"}
fi

# The host lane is named by its release too, so that the output says which system failed.
. /etc/os-release
host="${ID}${VERSION_ID%%.*}"
if [ "$host" = debian12 ]; then
    other=debian13 suite=trixie
else
    other=debian12 suite=bookworm
fi

lanes=()
case "$only" in
'') lanes=(host "$other") ;;
host | "$host") lanes=(host) ;;
"$other") lanes=("$other") ;;
windows) lanes=(windows) ;;
*) echo "unknown lane '$only': host ($host), $other or windows" >&2; exit 2 ;;
esac

# Qt's Windows build is made from the source of Debian 12's Qt, whose host tools it uses:
# the Windows lane runs once, on Debian 12, which is the machine or else its chroot.
[ -z "$only" ] && lanes+=(windows)

failed=()
for lane in "${lanes[@]}"; do
    start=$SECONDS
    if [ "$lane" = host ]; then
        scripts/lane.sh "$host" build --hostile || failed+=("$host")
        label=$host
    elif [ "$lane" = windows ] && [ "$host" = debian12 ]; then
        scripts/windows.sh build-windows || failed+=(windows)
        label=windows
    elif [ "$lane" = windows ]; then
        scripts/chroot_lane.sh windows bookworm --windows || failed+=(windows)
        label=windows
    else
        scripts/chroot_lane.sh "$other" "$suite" || failed+=("$other")
        label=$other
    fi
    echo "== lane $label: $((SECONDS - start)) s"
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "== FAILED lanes: ${failed[*]}"
    exit 1
fi
echo "== every lane passed: ${lanes[*]/host/$host}"
