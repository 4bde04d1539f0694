#!/usr/bin/env bash
# Installs what is missing, builds from scratch in build/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh xvfb # a display of their own for the tests that close the real window
rm -rf build
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DHLP_WARNINGS_AS_ERRORS=ON
cmake --build build --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)"
