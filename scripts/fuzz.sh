#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz/ and runs each for the given number of seconds (default 60): every target,
# or the ones named. With -j N, up to N targets run at once.
# Usage: scripts/fuzz.sh [-j N] [seconds] [target...]
# Targets: hlp_reader_fuzzer listing_fuzzer reflow_fuzzer settings_file_fuzzer
#          phrase_file_fuzzer bitmap_loader_fuzzer (the previews' and bmp2png's loader)
set -euo pipefail

jobs=1
if [[ ${1:-} == -j ]]; then
    jobs=$2
    shift 2
fi
seconds=60
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
fi
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(hlp_reader_fuzzer listing_fuzzer reflow_fuzzer settings_file_fuzzer
        phrase_file_fuzzer bitmap_loader_fuzzer)
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
out="$root/fuzz-out"

"$root/scripts/install-deps.sh" clang libclang-rt-14-dev

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DHLP_BUILD_FUZZERS=ON -DHLP_BUILD_TESTS=OFF -DHLP_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j4 --target "${targets[@]}"

# The targets write their inputs to files; a folder in memory keeps that fast.
if [[ -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
# The bitmap loader needs no window system.
export QT_QPA_PLATFORM=offscreen

# Runs one target and prints its figures; fails when it found something.
fuzz() {
    local target=$1
    local corpus="$out/corpus/$target"
    local seeds="$root/fuzz/seeds/$target"
    local seedArgs=()
    mkdir -p "$corpus" "$out/artifacts"
    if [[ -d "$seeds" ]]; then seedArgs=("$seeds"); fi
    local status=0
    "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$out/artifacts/$target-" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
        "$corpus" "${seedArgs[@]}" 2>"$out/$target.log" || status=1
    # One write, so that the reports of targets run at once do not mix.
    local report
    report="== $target: ${seconds}s"$'\n'
    if ((status != 0)); then report+="$target FAILED; see $out/$target.log"$'\n'; fi
    report+=$(grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)|cov:' \
        "$out/$target.log" | tail -4 || true)
    printf '%s\n' "$report"
    return $status
}

mkdir -p "$out"
status=0
running=0
for target in "${targets[@]}"; do
    if ((running >= jobs)); then
        wait -n || status=1
        running=$((running - 1))
    fi
    fuzz "$target" &
    running=$((running + 1))
done
while ((running > 0)); do
    wait -n || status=1
    running=$((running - 1))
done
exit $status
