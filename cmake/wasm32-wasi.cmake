# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Cross-compiles for WebAssembly (wasm32-wasi) with Debian's LLVM: clang-NN, lld-NN and
# libc++-NN-dev-wasm32 on wasi-libc, NN the version scripts/wasm_llvm.sh chooses among those
# installed. KRAVELON_WASM_LLVM=NN picks one.
# CMake knows no WASI platform, so the system is Generic; a target sets its .wasm suffix.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

if(NOT KRAVELON_WASM_LLVM)
    # The set-up and the lanes ask the same script which version that is.
    execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../scripts/wasm_llvm.sh
        OUTPUT_VARIABLE KRAVELON_WASM_LLVM OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE found)
    if(NOT found EQUAL 0)
        message(FATAL_ERROR "No LLVM for wasm32-wasi (scripts/wasm_llvm.sh): scripts/setup.sh installs "
            "the packages scripts/wasm_llvm.sh --packages names, where apt offers them")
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
