// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The core's C interface for the web page, exported from kravelon_core.wasm (a WASI
// reactor: the loader calls _initialize once, then these). Texts are UTF-8, passed as a
// pointer into the module's memory and a length in bytes; no terminating 0 is read or
// written. A function that answers in texts keeps them in the module's answer slots until
// the next such call; kravelon_text_data and kravelon_text_size read them.
#include "core/buckling.h"
#include "window_facts/report.h"
#include "window_facts/texts.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#define KRAVELON_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

constexpr int kSlotCount = 3;
std::array<std::string, kSlotCount> slots; // the last call's answer

std::string_view Text(const char* data, std::size_t size) {
    return size == 0 ? std::string_view() : std::string_view(data, size);
}

bool InRange(int section, int scheme) {
    return section >= 0 && section <= 2 && scheme >= 0 && scheme < buckling::SchemeCount;
}

buckling::CalcInput Input(int section, int scheme, std::string_view diamInert,
                          std::string_view thick, std::string_view modulus,
                          std::string_view length) {
    buckling::CalcInput input;
    input.section = static_cast<buckling::SectionKind>(section);
    input.scheme = scheme;
    input.diamInertText = diamInert;
    input.thickText = thick;
    input.modulusText = modulus;
    input.lengthText = length;
    return input;
}

} // namespace

// Memory of SIZE bytes for the caller to write a text into (and to hand to
// kravelon_free); 0 when there is none. SIZE 0 gives a valid pointer too.
KRAVELON_EXPORT("kravelon_alloc") void* kravelon_alloc(std::size_t size) {
    return std::malloc(size == 0 ? 1 : size);
}

// Gives back memory from kravelon_alloc; 0 is ignored.
KRAVELON_EXPORT("kravelon_free") void kravelon_free(void* memory) {
    std::free(memory);
}

// The critical load for the window's inputs: SECTION 0 none, 1 tube, 2 arbitrary section;
// SCHEME 0..9; the texts of the diameter (or inertia), wall, modulus and length boxes; the
// decimal separator the texts are read and the result written with. Returns 0 for a
// warning (slot 0 its text), 1 for a result (slots 0, 1, 2: value, symbol, unit), -1 for a
// SECTION or SCHEME out of range (the slots then empty).
KRAVELON_EXPORT("kravelon_calculate")
int kravelon_calculate(int section, int scheme, const char* diamInert, std::size_t diamInertSize,
                       const char* thick, std::size_t thickSize, const char* modulus,
                       std::size_t modulusSize, const char* length, std::size_t lengthSize,
                       const char* separator, std::size_t separatorSize) {
    slots = {};
    if (!InRange(section, scheme)) {
        return -1;
    }
    const buckling::CalcInput input =
        Input(section, scheme, Text(diamInert, diamInertSize), Text(thick, thickSize),
              Text(modulus, modulusSize), Text(length, lengthSize));
    auto outcome = buckling::CalcCriticalLoad(input, Text(separator, separatorSize));
    if (auto* warning = std::get_if<buckling::CalcWarning>(&outcome)) {
        slots[0] = std::move(warning->text);
        return 0;
    }
    auto& result = std::get<buckling::CalcResult>(outcome);
    slots = {std::move(result.value), std::move(result.symbol), std::move(result.unit)};
    return 1;
}

// The report of the calculation kravelon_calculate makes of the same inputs, with the
// texts of the limit of proportionality and of the safety factor: returns 1 with the report
// in slot 0 and the result's short verdict in slot 1, 0 for a warning (the slots then
// empty), -1 for a SECTION or SCHEME out of range.
KRAVELON_EXPORT("kravelon_report")
int kravelon_report(int section, int scheme, const char* diamInert, std::size_t diamInertSize,
                    const char* thick, std::size_t thickSize, const char* modulus,
                    std::size_t modulusSize, const char* length, std::size_t lengthSize,
                    const char* separator, std::size_t separatorSize, const char* limit,
                    std::size_t limitSize, const char* safety, std::size_t safetySize) {
    slots = {};
    if (!InRange(section, scheme)) {
        return -1;
    }
    const buckling::CalcInput input =
        Input(section, scheme, Text(diamInert, diamInertSize), Text(thick, thickSize),
              Text(modulus, modulusSize), Text(length, lengthSize));
    const std::string_view decimalSeparator = Text(separator, separatorSize);
    std::string text = report::ReportText(input, decimalSeparator, Text(limit, limitSize),
                                          Text(safety, safetySize));
    if (text.empty()) {
        return 0;
    }
    slots[0] = std::move(text);
    slots[1] = report::ShortVerdict(input, decimalSeparator);
    return 1;
}

// The result box's name for screen readers once it shows a result in UNIT (as
// kravelon_calculate gave it): returns 1 with the name in slot 0.
KRAVELON_EXPORT("kravelon_result_name")
int kravelon_result_name(const char* unit, std::size_t unitSize) {
    slots = {};
    slots[0] = texts::ResultName(Text(unit, unitSize));
    return 1;
}

// What is spoken after a result of SYMBOL, VALUE and UNIT (as kravelon_calculate gave
// them): returns 1 with the phrase in slot 0.
KRAVELON_EXPORT("kravelon_spoken_result")
int kravelon_spoken_result(const char* symbol, std::size_t symbolSize, const char* value,
                           std::size_t valueSize, const char* unit, std::size_t unitSize) {
    slots = {};
    slots[0] =
        texts::SpokenResult(Text(symbol, symbolSize), Text(value, valueSize), Text(unit, unitSize));
    return 1;
}

// Where the text of answer slot SLOT (0..2) begins; 0 for another SLOT. Valid until the
// next call that answers in texts.
KRAVELON_EXPORT("kravelon_text_data") const char* kravelon_text_data(int slot) {
    return slot >= 0 && slot < kSlotCount ? slots[slot].data() : nullptr;
}

// The length in bytes of the text of answer slot SLOT; 0 for another SLOT.
KRAVELON_EXPORT("kravelon_text_size") std::size_t kravelon_text_size(int slot) {
    return slot >= 0 && slot < kSlotCount ? slots[slot].size() : 0;
}
