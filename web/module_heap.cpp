// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The module's heap: blocks of a power of two bytes taken from the end of memory, and each
// freed block kept on its size's list for the next request of that size. A calculation asks
// for a few short texts and strings, the same sizes every time, so this is all the page
// needs; wasi-libc's general allocator would be a third of the module's code.
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" unsigned char __heap_base; // the linker's: the first byte past the data and stack

namespace {

constexpr std::size_t kPage = 65536;
constexpr int kSmallestClass = 5; // 32-byte blocks
constexpr int kClassCount = 32;   // the largest block is half the address space

// Before each block's payload; 16 bytes keep the payload aligned as malloc's must be.
struct alignas(16) Header {
    int sizeClass;
    Header* next; // on the free list
};

Header* freeBlocks[kClassCount] = {};
std::uintptr_t unused = 0; // the first byte no block has taken yet
std::uintptr_t limit = 0;  // the end of memory

std::size_t BlockSize(int sizeClass) {
    return std::size_t{1} << sizeClass;
}

// The class of the smallest block with room for `size` bytes; kClassCount for none.
int ClassFor(std::size_t size) {
    int sizeClass = kSmallestClass;
    while (sizeClass < kClassCount && BlockSize(sizeClass) - sizeof(Header) < size) {
        ++sizeClass;
    }
    return sizeClass;
}

Header* FreshBlock(int sizeClass) {
    if (limit == 0) {
        unused = (reinterpret_cast<std::uintptr_t>(&__heap_base) + 15) & ~std::uintptr_t{15};
        limit = __builtin_wasm_memory_size(0) * kPage;
    }
    const std::size_t size = BlockSize(sizeClass);
    if (limit - unused < size) {
        const std::size_t pages = (size - (limit - unused) + kPage - 1) / kPage;
        if (__builtin_wasm_memory_grow(0, pages) == SIZE_MAX) {
            return nullptr;
        }
        limit += pages * kPage;
    }
    auto* block = reinterpret_cast<Header*>(unused);
    unused += size;
    return block;
}

Header* HeaderOf(void* memory) {
    return static_cast<Header*>(memory) - 1;
}

} // namespace

extern "C" void* malloc(std::size_t size) {
    const int sizeClass = ClassFor(size);
    if (sizeClass == kClassCount) {
        return nullptr;
    }
    Header* block = freeBlocks[sizeClass];
    if (block != nullptr) {
        freeBlocks[sizeClass] = block->next;
    } else if ((block = FreshBlock(sizeClass)) == nullptr) {
        return nullptr;
    }
    block->sizeClass = sizeClass;
    return block + 1;
}

extern "C" void free(void* memory) {
    if (memory == nullptr) {
        return;
    }
    Header* block = HeaderOf(memory);
    block->next = freeBlocks[block->sizeClass];
    freeBlocks[block->sizeClass] = block;
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) {
        return nullptr;
    }
    void* memory = malloc(count * size);
    if (memory != nullptr) {
        std::memset(memory, 0, count * size);
    }
    return memory;
}

extern "C" void* realloc(void* memory, std::size_t size) {
    if (memory == nullptr) {
        return malloc(size);
    }
    const std::size_t room = BlockSize(HeaderOf(memory)->sizeClass) - sizeof(Header);
    if (size <= room) {
        return memory;
    }
    void* moved = malloc(size);
    if (moved != nullptr) {
        std::memcpy(moved, memory, room);
        free(memory);
    }
    return moved;
}
