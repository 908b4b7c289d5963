# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which
# Qt 6's std::thread and std::mutex need). Used for Qt itself and, chained by Qt's own
# qt.toolchain.cmake, for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KRAVELON_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KRAVELON_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KRAVELON_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KRAVELON_MINGW_TRIPLE}-windres)

# Libraries and headers from the Windows side only; programs (moc, the host tools) from Linux.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${KRAVELON_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
