#!/usr/bin/env bash
# Installs what is missing, builds the tool in build/ and starts it, on the file given
# after the command when there is one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DHLP_BUILD_TESTS=OFF -DHLP_BUILD_BENCHMARKS=OFF
cmake --build "$root/build" --parallel "$(nproc)" --target hlpgen
exec "$root/build/bin/hlpgen" "$@"
