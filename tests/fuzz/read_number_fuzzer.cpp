// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes to ReadNumber as the text of a box and holds the value against
// the plain reference reader: the two must agree to the last bit, sign of zero included.
//
// With KRAVELON_FUZZ_STRETCH=<bytes> set, each input is also read stretched to that
// length, as a pasted text: repeated whole, and with its last character repeated
// ("0.000...", "1e999...", "- ..."). Reading must stay linear in the length, so this
// runs under -timeout: at a quarter of a megabyte a reader quadratic in any part of the
// grammar takes seconds, a linear one milliseconds.
#include "core/buckling.h"
#include "tests/fuzz/reference_reader.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

std::size_t stretchTo = 0;

[[noreturn]] void Fail(std::string_view text, const char* what, double got, double expected) {
    std::fprintf(stderr, "ReadNumber: %s on a %zu-byte text: got %.17g, reference %.17g\n", what,
                 text.size(), got, expected);
    std::abort();
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void Check(std::string_view text) {
    const double value = buckling::ReadNumber(text);
    const double expected = reference::ReadNumber(text);
    if (!std::isfinite(value)) {
        Fail(text, "not finite", value, expected);
    }
    if (!SameBits(value, expected)) {
        Fail(text, "differs", value, expected);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* size = std::getenv("KRAVELON_FUZZ_STRETCH")) {
        stretchTo = std::strtoull(size, nullptr, 10);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text);
    if (stretchTo == 0 || size == 0) {
        return 0;
    }
    std::string repeated;
    repeated.reserve(stretchTo + size);
    while (repeated.size() < stretchTo) {
        repeated += text;
    }
    Check(repeated);
    std::string lastRepeated(text);
    lastRepeated.resize(std::max(stretchTo, size), text.back());
    Check(lastRepeated);
    return 0;
}
