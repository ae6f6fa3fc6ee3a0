#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PELLETWORKS_BUILD_DIR:-$top/build}"
jobs="$(nproc)"
cmake -S "$top" -B "$build" -DPELLETWORKS_WERROR=ON
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
