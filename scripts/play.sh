#!/usr/bin/env bash
# Installs what is missing, builds the game optimised and starts it: in a window where there is a
# display, else as a headless demo in which the autoplayer plays a fresh factory (in a data folder of
# its own, so no save is touched) for five minutes of game time and the run's summary is printed.
# Extra arguments go to the game.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PELLETWORKS_PLAY_BUILD_DIR:-$top/build-release}"
"$top/scripts/install-dependencies.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELLETWORKS_TESTS=OFF -DPELLETWORKS_BENCHMARKS=OFF
cmake --build "$build" -j "$(nproc)" --target pelletworks
game="$build/app/pelletworks"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$game" "$@"
fi
echo "No display: running a headless demo (the autoplayer plays 5 minutes of game time)."
demo="$(mktemp -d)"
trap 'rm -rf "$demo"' EXIT
"$game" --headless --autoplay --seconds 300 --data-dir "$demo" --summary "$demo/summary.json" "$@"
cat "$demo/summary.json"
