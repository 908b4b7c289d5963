// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes to ReadNumber as the text of a box and holds the value against
// the plain reference reader: the two must agree to the last bit, sign of zero included.
// Each text is read with the point alone, and beside it with the comma and with the
// Arabic decimal separator of two bytes (a "." beside the point reads as the point alone).
//
// Input layout: the text; then, after a 0xFF byte (never part of a UTF-8 text, so never
// typed), the bytes of one more separator to read it with, any bytes at all.
//
// With KRAVELON_FUZZ_STRETCH=<bytes> set, each text is also read stretched to that
// length, as a pasted text: repeated whole, and with its last character repeated
// ("0.000...", "1e999...", "- ..."). Reading must stay linear in the length, so this
// runs under -timeout: at a quarter of a megabyte a reader quadratic in any part of the
// grammar takes seconds, a linear one milliseconds.
#include "core/buckling.h"
#include "tests/fuzz/reference_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::size_t stretchTo = 0;

constexpr std::array<std::string_view, 2> kSeparators{",", "\xD9\xAB"};

// The separator's bytes in hexadecimal, as a failure names it.
std::string Hex(std::string_view separator) {
    std::string out = "\"";
    for (const unsigned char c : separator) {
        char byte[5];
        std::snprintf(byte, sizeof byte, "\\x%02X", c);
        out += byte;
    }
    return out + '"';
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reads the text with the separator, or with the point alone when there is none.
void Check(std::string_view text, std::optional<std::string_view> separator) {
    const double value =
        separator ? buckling::ReadNumber(text, *separator) : buckling::ReadNumber(text);
    const double expected =
        separator ? reference::ReadNumber(text, *separator) : reference::ReadNumber(text);
    // The leading reading agrees, and stops where it says: the text cut there reads alike.
    const buckling::NumberRead read = buckling::ReadLeadingNumber(text, separator.value_or(""));
    if (read.used > text.size() || !SameBits(read.value, value) ||
        !SameBits(buckling::ReadNumber(text.substr(0, read.used), separator.value_or("")), value)) {
        std::fprintf(stderr, "ReadLeadingNumber: %zu of %zu bytes read as %.17g, not %.17g\n",
                     read.used, text.size(), read.value, value);
        std::abort();
    }
    if (std::isfinite(value) && SameBits(value, expected)) {
        return;
    }
    std::fprintf(stderr,
                 "ReadNumber: %s on a %zu-byte text, separator %s: got %.17g, reference %.17g\n",
                 std::isfinite(value) ? "differs" : "not finite", text.size(),
                 separator ? Hex(*separator).c_str() : "(none)", value, expected);
    std::abort();
}

void CheckAll(std::string_view text, std::optional<std::string_view> ownSeparator) {
    Check(text, std::nullopt);
    for (const std::string_view separator : kSeparators) {
        Check(text, separator);
    }
    if (ownSeparator) {
        Check(text, ownSeparator);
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
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\xFF');
    const std::string_view text = input.substr(0, split);
    std::optional<std::string_view> ownSeparator;
    if (split != input.npos) {
        ownSeparator = input.substr(split + 1);
    }
    CheckAll(text, ownSeparator);
    if (stretchTo == 0 || text.empty()) {
        return 0;
    }
    std::string repeated;
    repeated.reserve(stretchTo + text.size());
    while (repeated.size() < stretchTo) {
        repeated += text;
    }
    CheckAll(repeated, ownSeparator);
    std::string lastRepeated(text);
    lastRepeated.resize(std::max(stretchTo, text.size()), text.back());
    CheckAll(lastRepeated, ownSeparator);
    return 0;
}
