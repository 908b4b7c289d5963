# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Run by CPack on its staging tree before it packs it. CMake creates the folders it
# installs into through the umask of whoever builds (0700 under umask 077), and a
# package's folders must be 0755 on every system it is installed on.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
