#!/usr/bin/env bash
# Builds everything with warnings as errors, runs every test, then the fuzzers for a bounded time
# (PELLETWORKS_SKIP_FUZZ=1 leaves them out). PELLETWORKS_JOBS sets the number of build and test jobs
# (default: every core).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PELLETWORKS_BUILD_DIR:-$top/build}"
jobs="${PELLETWORKS_JOBS:-$(nproc)}"
cmake -S "$top" -B "$build" -DPELLETWORKS_WERROR=ON
cmake --build "$build" -j "$jobs"
# Without a display the window tests run on a virtual one (xvfb is among the packages).
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then
    xvfb-run -a ctest --test-dir "$build" --output-on-failure -j "$jobs"
else
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
fi
if [ "${PELLETWORKS_SKIP_FUZZ:-0}" != 1 ]; then
    "$top/scripts/fuzz.sh"
fi
