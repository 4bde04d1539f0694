#!/usr/bin/env bash
# Installs what is missing, builds from scratch in build-test/ and runs every test. The
# tool's own build folder, build/, with the settings and phrase files kept in its program
# folder, is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
rm -rf build-test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DHLP_WARNINGS_AS_ERRORS=ON
cmake --build build-test --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
