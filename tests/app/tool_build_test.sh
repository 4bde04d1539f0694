#!/usr/bin/env bash
# Configures a fresh build that makes only the tool's target and checks that its program
# folder holds everything the tool runs with: the converters and the phrase files.
# Arguments: the source folder, the C++ compiler and the CMake generator to use.
set -euo pipefail
source_dir="$1"
compiler="$2"
generator="$3"

build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT

cmake -S "$source_dir" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" \
    -DHLP_BUILD_TESTS=OFF -DHLP_BUILD_BENCHMARKS=OFF -DHLP_BUILD_FUZZERS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target hlpgen >/dev/null

status=0
for program in hlpgen bmp2png base64; do
    if [ ! -x "$build/bin/$program" ]; then
        echo "the program folder has no $program"
        status=1
    fi
done
for phrases in vemlxFR.lan vemlxEN.lan; do
    if [ ! -f "$build/bin/$phrases" ]; then
        echo "the program folder has no $phrases"
        status=1
    fi
done
exit "$status"
