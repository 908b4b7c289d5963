#!/bin/sh
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# makensis for CPack: a 64-bit installer for the 64-bit program, Unicode for its Russian
# names, from a script read as UTF-8. CPack cannot pass an option holding a space itself.
exec makensis -INPUTCHARSET UTF8 "-XTarget amd64-unicode" "$@"
