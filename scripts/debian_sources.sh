#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# The machine's own Debian archives, as its apt sources give them: a line each, "URI SUITE
# KEYRING" (KEYRING "-" where the source names none), for each binary source of this
# release's suites (CODENAME, CODENAME-updates, CODENAME-security, ...) that has the main
# component. A third-party archive for Debian (Docker's, say) has no main component, and is
# left out, as are other releases' suites.
#
#   debian_sources.sh [CODENAME]   CODENAME defaults to this machine's
#   APT_SOURCES_DIR=DIR            reads DIR in place of /etc/apt (for the tests)
set -euo pipefail

codename=${1:-$(. /etc/os-release && echo "${VERSION_CODENAME:-}")}
etc=${APT_SOURCES_DIR:-/etc/apt}

one_line_sources() { # deb [signed-by=KEY ...] URI SUITE COMPONENT...
    awk -v codename="$codename" '
        /^[[:space:]]*deb[[:space:]]/ {
            line = $0
            sub(/^[[:space:]]*deb[[:space:]]+/, "", line)
            key = "-"
            if (line ~ /^\[/) {
                options = substr(line, 2, index(line, "]") - 2)
                line = substr(line, index(line, "]") + 1)
                if (match(options, /signed-by=[^ ]+/))
                    key = substr(options, RSTART + 10, RLENGTH - 10)
            }
            n = split(line, f, " ")
            main = 0
            for (i = 3; i <= n; i++) if (f[i] == "main") main = 1
            if (main && (f[2] == codename || index(f[2], codename "-") == 1))
                print f[1], f[2], key
        }' "$@"
}

deb822_sources() { # paragraphs of Types, URIs, Suites, Components, Signed-By
    awk -v codename="$codename" '
        function flush(   u, s, nu, ns, i, j, main) {
            main = (" " components " ") ~ / main /
            if (main && (" " types " ") ~ / deb /) {
                nu = split(uris, u, " ")
                ns = split(suites, s, " ")
                for (i = 1; i <= nu; i++)
                    for (j = 1; j <= ns; j++)
                        if (s[j] == codename || index(s[j], codename "-") == 1)
                            print u[i], s[j], (key == "" ? "-" : key)
            }
            types = uris = suites = components = key = ""
        }
        /^[[:space:]]*$/ { flush(); next }
        /^#/ { next }
        /^Types:/ { sub(/^Types:[[:space:]]*/, ""); types = $0 }
        /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0 }
        /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
        /^Components:/ { sub(/^Components:[[:space:]]*/, ""); components = $0 }
        /^Signed-By:/ { sub(/^Signed-By:[[:space:]]*/, ""); key = $0 }
        END { flush() }' "$@"
}

[ -n "$codename" ] || exit 0
shopt -s nullglob
for file in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
    [ -f "$file" ] && one_line_sources "$file"
done
for file in "$etc"/sources.list.d/*.sources; do
    deb822_sources "$file"
done
