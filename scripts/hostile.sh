#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Hostile input: replays the fuzz corpora and fuzzes each target for a bounded time
# (clang, build-fuzz), and meanwhile builds and runs the whole test suite under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer (build-asan).
# Called by scripts/test.sh after setup; fails on any finding.
#
#   FUZZ_SECONDS=30   time each fuzz target gets (0: replay the corpora only)
set -euo pipefail
cd "$(dirname "$0")/.."

fuzz_seconds="${FUZZ_SECONDS:-30}"
fuzz_build=build-fuzz # the folders of the presets fuzz and sanitizers
asan_build=build-asan
targets=(read_number calculation)

# ---- Fuzz targets -------------------------------------------------------------------

echo "== Fuzz targets (clang, libFuzzer + ASan + UBSan)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Only our own code runs inside the fuzzers, so string calls are checked strictly there;
# X11's libxkbcommon hands strndup() unterminated names, which that check flags.
fuzz_asan="$ASAN_OPTIONS:strict_string_checks=1"

# The per-input timeout is for the stretched replay below: at 256 KiB a linear reader
# takes milliseconds, one quadratic in any part of the grammar seconds.
fuzz_options=(-max_len=4096 -timeout=2 -rss_limit_mb=2048 -print_final_stats=1)
stretch_bytes=262144
pids=()
# Fuzzers still running when a later step fails are stopped with it.
stop_fuzzers() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap stop_fuzzers EXIT
for target in "${targets[@]}"; do
    binary="$fuzz_build/tests/fuzz/${target}_fuzzer"
    seeds="tests/fuzz/corpus/$target"
    findings="$fuzz_build/findings/$target"
    mkdir -p "$findings" "$fuzz_build/corpus/$target"
    # Every stored input, crash cases of the past included, must pass as it is.
    if ! ASAN_OPTIONS=$fuzz_asan "$binary" "${fuzz_options[@]}" -runs=0 "$seeds" >"$findings/replay.log" 2>&1; then
        cat "$findings/replay.log"
        echo "FAIL: an input of $seeds fails again (see above)"
        exit 1
    fi
    echo "$target: replayed $(find "$seeds" -type f | wc -l) stored inputs"
    if [ "$fuzz_seconds" -gt 0 ]; then
        # New inputs go to the build's own corpus, the stored one stays as committed.
        ASAN_OPTIONS=$fuzz_asan "$binary" "${fuzz_options[@]}" -max_total_time="$fuzz_seconds" \
            -artifact_prefix="$findings/" "$fuzz_build/corpus/$target" "$seeds" \
            >"$findings/fuzz.log" 2>&1 &
        pids+=($!)
    fi
done

# ---- Sanitizer build of the whole suite (runs while the fuzzers do) -------------------

echo "== Test suite under ASan + UBSan + LSan (g++, $asan_build)"
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers
asan_status=0
ctest --preset sanitizers --parallel "$(nproc)" >"$asan_build/ctest.log" 2>&1 || asan_status=$?
if [ "$asan_status" -ne 0 ]; then
    cat "$asan_build/ctest.log"
else
    grep -E "tests passed|Total Test time" "$asan_build/ctest.log"
fi
# The suite ran offscreen; the leak session runs once more on the X11 platform a user's
# desktop gives, under a virtual X server.
if ASAN_OPTIONS=fast_unwind_on_malloc=0 LSAN_OPTIONS="suppressions=$PWD/tests/leak/lsan.supp" \
    QT_QPA_PLATFORM=xcb \
    scripts/xvfb.sh "$asan_build/tests/leak/leak_session" >"$asan_build/leak_session_x11.log" 2>&1; then
    echo "leak session on X11 (Xvfb): no leak"
else
    asan_status=1
    cat "$asan_build/leak_session_x11.log"
    echo "FAIL: the leak session on X11 leaked or failed (see above)"
fi

# ---- Fuzz results ---------------------------------------------------------------------

fuzz_status=0
for i in "${!pids[@]}"; do
    target="${targets[$i]}"
    findings="$fuzz_build/findings/$target"
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$findings/fuzz.log")
        echo "$target: ${runs:-?} inputs in ${fuzz_seconds} s, no finding"
    else
        fuzz_status=1
        tail -n 40 "$findings/fuzz.log"
        echo "FAIL: $target found an input that breaks it; it is in $findings/."
        echo "      Fix the fault, add a test, and add the input to tests/fuzz/corpus/$target/."
    fi
done

# Every number text the corpora hold, stretched to a pasted quarter megabyte, read in time.
corpora=("$fuzz_build/corpus/read_number" tests/fuzz/corpus/read_number)
if ASAN_OPTIONS=$fuzz_asan KRAVELON_FUZZ_STRETCH=$stretch_bytes \
    "$fuzz_build/tests/fuzz/read_number_fuzzer" \
    "${fuzz_options[@]}" -runs=0 "${corpora[@]}" >"$fuzz_build/findings/stretched.log" 2>&1; then
    echo "read_number: $(find "${corpora[@]}" -type f | wc -l) inputs read stretched to" \
        "$stretch_bytes bytes within the timeout"
else
    fuzz_status=1
    tail -n 40 "$fuzz_build/findings/stretched.log"
    echo "FAIL: a stretched text is read too slowly or wrongly (see above)"
fi

if [ "$asan_status" -ne 0 ] || [ "$fuzz_status" -ne 0 ]; then
    echo "FAIL: hostile input checks"
    exit 1
fi
echo "== Hostile input checks passed"
