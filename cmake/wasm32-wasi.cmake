# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Cross-compiles for WebAssembly (wasm32-wasi) with Debian's LLVM: clang-NN, lld-NN and
# libc++-NN-dev-wasm32 on wasi-libc, NN the newest such version installed (20 or later:
# older libc++ lacks std::from_chars for double). KRAVELON_WASM_LLVM=NN picks one.
# CMake knows no WASI platform, so the system is Generic; a target sets its .wasm suffix.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

if(NOT KRAVELON_WASM_LLVM)
    # Versions from the newest down, as their folders name them.
    file(GLOB llvm_dirs LIST_DIRECTORIES true /usr/lib/llvm-*)
    list(TRANSFORM llvm_dirs REPLACE "^/usr/lib/llvm-" "")
    list(FILTER llvm_dirs INCLUDE REGEX "^[0-9]+$")
    list(SORT llvm_dirs COMPARE NATURAL ORDER DESCENDING)
    foreach(version IN LISTS llvm_dirs)
        if(version GREATER_EQUAL 20 AND EXISTS /usr/bin/clang++-${version}
           AND EXISTS /usr/lib/llvm-${version}/bin/wasm-ld
           AND EXISTS /usr/lib/llvm-${version}/lib/wasm32-wasi/libc++.a
           AND EXISTS /usr/lib/llvm-${version}/lib/clang/${version}/lib/wasi)
            set(KRAVELON_WASM_LLVM ${version})
            break()
        endif()
    endforeach()
    if(NOT KRAVELON_WASM_LLVM)
        message(FATAL_ERROR "No LLVM 20 or later for wasm32-wasi: scripts/setup.sh installs "
            "clang-NN, lld-NN, libc++-NN-dev-wasm32, libc++abi-NN-dev-wasm32, "
            "libclang-rt-NN-dev-wasm32 and wasi-libc where apt offers them")
    endif()
endif()
set(KRAVELON_WASM_LLVM ${KRAVELON_WASM_LLVM} CACHE STRING "LLVM version of the wasm32-wasi build")

set(CMAKE_C_COMPILER /usr/bin/clang-${KRAVELON_WASM_LLVM})
set(CMAKE_CXX_COMPILER /usr/bin/clang++-${KRAVELON_WASM_LLVM})
# Debian's wasi-libc and libc++ live in wasm32-wasi folders, which the newer name of the
# target (wasm32-wasip1) does not search; clang 22 warns that the old one is deprecated.
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# Debian's libc++ for WASI is built without exceptions: what would throw ends in a trap.
set(CMAKE_CXX_FLAGS_INIT "-Wno-deprecated -fno-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wno-deprecated")

# Headers and libraries of wasi-libc and libc++ only; programs from Linux.
set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi /usr/include/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
