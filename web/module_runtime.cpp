// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The module's own ends for what cannot go on. The libraries' versions write a message to
// stderr through printf, which alone would be a sixth of the module, for a text the page
// never shows: a trap ends the call just the same, and the loader reports it.
#include <cstdlib>
#include <new>

// libc++ ends here on a broken precondition (a string past its largest size).
void std::__libcpp_verbose_abort(const char*, ...) noexcept {
    __builtin_trap();
}

// With no exceptions, running out of memory ends the call.
void* operator new(std::size_t size) {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        __builtin_trap();
    }
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
