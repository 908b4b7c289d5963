// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Speed of the calculation core against the C library calls that do the same job:
// ReadNumber against std::strtod (with the point, and with the comma as a Russian locale
// types it), FormatResult against snprintf("%.1f"), and one whole CalcCriticalLoad.
// After the runs it prints each pair's ratio (ours / the C library's).
#include "core/buckling.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What people type into the boxes: the material presets, whole and decimal sizes,
// exponents, a long pasted value. Every one reads the same with both readers.
const std::vector<std::string> kTypedTexts{
    "2e+5",     "6.8e+4", "1.2e+5", "50", "5",      "2000",   "1500",
    "0.000125", "1e6",    "25.01",  "-1", "123.45", "7.5e-3", "3.14159265358979323846",
};

// The same texts with the decimal comma of a Russian locale.
std::vector<std::string> WithComma(std::vector<std::string> texts) {
    for (std::string& text : texts) {
        std::replace(text.begin(), text.end(), '.', ',');
    }
    return texts;
}
const std::vector<std::string> kCommaTexts = WithComma(kTypedTexts);

// Results as the window shows them: forces and loads from a few newtons to meganewtons.
const std::vector<double> kResults{89385.3125, 85027.61, 22346.32,      298281.4, 0.04,
                                   7.25,       1.5e6,    123456789.987, 0.95,     42.0};

void ReadNumberTexts(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& text : kTypedTexts) {
            sum += buckling::ReadNumber(text);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kTypedTexts.size()));
}
BENCHMARK(ReadNumberTexts);

// As the window reads the boxes under a comma locale.
void ReadNumberCommaTexts(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& text : kCommaTexts) {
            sum += buckling::ReadNumber(text, ",");
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCommaTexts.size()));
}
BENCHMARK(ReadNumberCommaTexts);

void StrtodTexts(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& text : kTypedTexts) {
            sum += std::strtod(text.c_str(), nullptr);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kTypedTexts.size()));
}
BENCHMARK(StrtodTexts);

// Both make the text the window needs, a std::string.
void FormatResultValues(benchmark::State& state) {
    for (auto _ : state) {
        for (const double value : kResults) {
            std::string text = buckling::FormatResult(value, ".");
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kResults.size()));
}
BENCHMARK(FormatResultValues);

void SnprintfValues(benchmark::State& state) {
    for (auto _ : state) {
        for (const double value : kResults) {
            char buffer[330];
            const int length = std::snprintf(buffer, sizeof buffer, "%.1f", value);
            std::string text(buffer, static_cast<std::size_t>(length));
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kResults.size()));
}
BENCHMARK(SnprintfValues);

// A press of a scheme button after the usual typing: tube 50 x 5 mm, steel, 2 m.
void CalcCriticalLoadTube(benchmark::State& state) {
    const buckling::CalcInput input{buckling::SectionKind::Tube, "50", "5", "2e+5", "2000", 0};
    for (auto _ : state) {
        auto outcome = buckling::CalcCriticalLoad(input, ".");
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(CalcCriticalLoadTube);

// Whether a run ended without a time: Benchmark 1.8 tells that by `skipped` (an error or a
// skip), the releases before it by `error_occurred`.
template <typename Run> bool Failed(const Run& run) {
    if constexpr (requires { run.skipped; }) {
        return static_cast<bool>(run.skipped);
    } else {
        return run.error_occurred;
    }
}

// Keeps each run's CPU time per iteration (steadier than the wall clock on a shared
// machine, and the same for these single-threaded loops), then prints as the console does.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {} // no colours: the output goes to logs

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !Failed(run)) {
                nanoseconds_[run.benchmark_name()] =
                    run.GetAdjustedCPUTime() * ToNanoseconds(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\nratios of CPU time (ours / C library; below 1 is faster)\n");
        Ratio("ReadNumber / strtod", "ReadNumberTexts", "StrtodTexts");
        Ratio("ReadNumber(\",\") / strtod", "ReadNumberCommaTexts", "StrtodTexts");
        Ratio("FormatResult / snprintf", "FormatResultValues", "SnprintfValues");
        if (const auto found = nanoseconds_.find("CalcCriticalLoadTube");
            found != nanoseconds_.end()) {
            std::printf("  %-26s %8.1f ns a calculation\n", "CalcCriticalLoad", found->second);
        }
    }

private:
    static double ToNanoseconds(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        default:
            return 1;
        }
    }

    void Ratio(const char* title, const std::string& ours, const std::string& theirs) const {
        const auto a = nanoseconds_.find(ours);
        const auto b = nanoseconds_.find(theirs);
        if (a != nanoseconds_.end() && b != nanoseconds_.end()) {
            std::printf("  %-26s %8.3f\n", title, a->second / b->second);
        }
    }

    std::map<std::string, double> nanoseconds_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
