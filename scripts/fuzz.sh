#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build directory and runs each for a bounded
# time from the committed seed corpus. PELLETWORKS_FUZZ_SECONDS scales the time (default 60 for
# the save reader, a quarter of it for each of the others).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PELLETWORKS_FUZZ_BUILD_DIR:-$top/build-fuzz}"
seconds="${PELLETWORKS_FUZZ_SECONDS:-60}"
cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPELLETWORKS_FUZZ=ON -DPELLETWORKS_TESTS=OFF -DPELLETWORKS_BENCHMARKS=OFF -DPELLETWORKS_WERROR=ON
cmake --build "$build" -j "${PELLETWORKS_JOBS:-$(nproc)}"

passed=0
run() {
    local fuzzer="$1" time="$2" seeds="$top/fuzz/corpus/$3"
    local work="$build/corpus/$fuzzer" log="$build/$fuzzer.log"
    mkdir -p "$work" "$build/artifacts"
    echo "fuzzing $fuzzer for ${time}s"
    if ! "$build/fuzz/$fuzzer" "$work" "$seeds" -max_total_time="$time" -max_len=8192 -timeout=5 \
        -rss_limit_mb=2048 -malloc_limit_mb=64 -artifact_prefix="$build/artifacts/$fuzzer-" \
        -print_final_stats=1 >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz: $passed passed, 1 failed"
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$log" || true
    passed=$((passed + 1))
}
run save_stream_fuzzer "$seconds" save-stream
run save_file_fuzzer "$((seconds / 4))" save-file
run preferences_fuzzer "$((seconds / 4))" preferences
echo "fuzz: $passed passed, 0 failed"
