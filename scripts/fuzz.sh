#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz/ and runs each for the given number of seconds (default 60).
# Usage: scripts/fuzz.sh [seconds]
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
out="$root/fuzz-out"
targets=(hlp_reader_fuzzer listing_fuzzer reflow_fuzzer)

"$root/scripts/install-deps.sh" clang libclang-rt-14-dev

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DHLP_BUILD_FUZZERS=ON -DHLP_BUILD_TESTS=OFF -DHLP_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j4 --target "${targets[@]}"

# The targets write their inputs to files; a folder in memory keeps that fast.
if [[ -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi

status=0
for target in "${targets[@]}"; do
    corpus="$out/corpus/$target"
    seeds="$root/fuzz/seeds/$target"
    mkdir -p "$corpus" "$out/artifacts"
    echo "== $target: ${seconds}s"
    seedArgs=()
    if [[ -d "$seeds" ]]; then seedArgs=("$seeds"); fi
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$out/artifacts/$target-" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
        "$corpus" "${seedArgs[@]}" 2>"$out/$target.log"; then
        echo "$target FAILED; see $out/$target.log"
        status=1
    fi
    grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)|cov:' \
        "$out/$target.log" | tail -4
done
exit $status
